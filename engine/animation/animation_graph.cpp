/*
 * Builds animation graphs in which states and parameters are named while writing and found by
 * index once built. Order matters for the calls that refine something: conditions and exit times
 * go to the transition begun last, behaviours to the state added last. Transitions wait in a
 * pending list until build() resolves their names, so they may mention states and parameters that
 * are added later. What can't be resolved is logged and left out, and the rest of the graph still
 * gets built.
 */
#include "engine/animation/animation_graph.hpp"

#include "engine/core/log.hpp"

#include <algorithm>

namespace eng {

// The first match wins, so a second state with the same name can't be the end of a transition. -1
// means not found.
int AnimationGraph::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimationGraph::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

GraphBuilder& GraphBuilder::parameter(std::string name, ParameterType type, float initial) {
    graph_.parameters.push_back({std::move(name), type, initial});
    return *this;
}

GraphBuilder& GraphBuilder::trigger(std::string name) { return parameter(std::move(name), ParameterType::Trigger, 0); }

GraphBuilder& GraphBuilder::boolean(std::string name, bool initial) {
    // Parameters of each type start from a float, so true is written as 1 and false as 0.
    return parameter(std::move(name), ParameterType::Bool, initial ? 1.0f : 0.0f);
}

GraphBuilder& GraphBuilder::number(std::string name, float initial) {
    return parameter(std::move(name), ParameterType::Float, initial);
}

GraphBuilder& GraphBuilder::state(std::string name, std::shared_ptr<const AnimationClip> clip) {
    graph_.states.push_back({std::move(name), std::move(clip), {}});
    return *this;
}

GraphBuilder& GraphBuilder::behaviourFactory(BehaviourFactory make) {
    if (graph_.states.empty()) {
        log::warn("animation graph: a behaviour was given before any state; it is left out");
        return *this;
    }
    graph_.states.back().behaviours.push_back(std::move(make));
    return *this;
}

GraphBuilder& GraphBuilder::transition(std::string from, std::string to) {
    PendingTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions_.push_back(std::move(t));
    return *this;
}

// The empty name stands for any state until build() replaces it with kAnyState, so a state whose
// own name is empty can't be given as a start.
GraphBuilder& GraphBuilder::fromAnyState(std::string to) { return transition({}, std::move(to)); }

GraphBuilder& GraphBuilder::condition(std::string parameter, TransitionCondition::Test test, float threshold) {
    if (transitions_.empty()) {
        log::warn("animation graph: condition on " + parameter + " given before any transition; it is left out");
        return *this;
    }
    transitions_.back().conditions.push_back({std::move(parameter), test, threshold});
    return *this;
}

GraphBuilder& GraphBuilder::when(std::string parameter) {
    return condition(std::move(parameter), TransitionCondition::Test::IsSet, 0);
}

GraphBuilder& GraphBuilder::whenNot(std::string boolParameter) {
    return condition(std::move(boolParameter), TransitionCondition::Test::IsNotSet, 0);
}

GraphBuilder& GraphBuilder::whenGreater(std::string floatParameter, float threshold) {
    return condition(std::move(floatParameter), TransitionCondition::Test::Greater, threshold);
}

GraphBuilder& GraphBuilder::whenLess(std::string floatParameter, float threshold) {
    return condition(std::move(floatParameter), TransitionCondition::Test::Less, threshold);
}

GraphBuilder& GraphBuilder::exitTime(float normalized) {
    if (transitions_.empty()) {
        log::warn("animation graph: exit time given before any transition; it is left out");
        return *this;
    }
    transitions_.back().hasExitTime = true;
    transitions_.back().exitTime = normalized;
    return *this;
}

std::shared_ptr<const AnimationGraph> GraphBuilder::build() {
    // Only a warning: the caller still gets a graph, not null.
    if (graph_.states.empty()) log::warn("animation graph has no states; its animators pose nothing");
    for (const PendingTransition& p : transitions_) {
        AnimationTransition t;
        const std::string label = (p.from.empty() ? std::string("any state") : p.from) + " -> " + p.to;
        t.from = p.from.empty() ? AnimationTransition::kAnyState : graph_.stateIndex(p.from);
        t.to = graph_.stateIndex(p.to);
        // The start index is tested only when a name was given, so that kAnyState is never
        // mistaken for a failed lookup.
        if ((!p.from.empty() && t.from < 0) || t.to < 0) {
            log::warn("animation graph: transition " + label + " names an unknown state; it is left out");
            continue;
        }
        t.hasExitTime = p.hasExitTime;
        t.exitTime = p.exitTime;
        bool known = true;
        for (const PendingCondition& c : p.conditions) {
            int index = graph_.parameterIndex(c.parameter);
            if (index < 0) {
                log::warn("animation graph: transition " + label + " tests unknown parameter " + c.parameter +
                          "; it is left out");
                // One unknown parameter drops the whole transition. Dropping just the condition
                // would leave a transition with fewer tests than were written.
                known = false;
                break;
            }
            t.conditions.push_back({index, c.test, c.threshold});
        }
        if (known) graph_.transitions.push_back(std::move(t));
    }
    // Moves transitions from any state to the front while both groups keep their written order: A
    // -> B, any -> C, B -> A becomes any -> C, A -> B, B -> A.
    std::stable_partition(graph_.transitions.begin(), graph_.transitions.end(),
                          [](const AnimationTransition& t) { return t.from == AnimationTransition::kAnyState; });
    transitions_.clear();
    // The graph is moved out, so a builder serves for one graph.
    return std::make_shared<const AnimationGraph>(std::move(graph_));
}

}  // namespace eng
