#pragma once
// A choice among options: its caption shows the chosen option; a tap opens the list over everything else,
// a tap on an option chooses it and closes the list, a tap anywhere else just closes it. The value is the
// index of the chosen option, kept within the options; onValueChanged runs when it really changes.

#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_event.hpp"

#include <string>
#include <vector>

namespace eng {

class Dropdown : public Cloneable<Dropdown, Selectable> {
public:
    std::vector<std::string> options;
    // The label showing the chosen option; empty: the child "Label", found at creation.
    Ref<Text> captionText;
    UiEvent<int> onValueChanged;
    // Height of one option in the open list, layout pixels; 0: the drop-down's own height.
    float itemHeight = 0;

    Dropdown() = default;
    Dropdown(const Dropdown& other);
    Dropdown& operator=(const Dropdown&) = default;
    std::unique_ptr<Component> asBuilt() const override;
    bool restorable() const override { return onValueChanged.listenerCount() == 0; }

    int value() const { return value_; }
    void setValue(int v);
    void setValueWithoutNotify(int v);
    // Shows the chosen option again (after the options changed, for a new language).
    void refreshShownValue();

    bool isExpanded() const { return static_cast<bool>(list_); }
    void show();
    void hide();

    void onCreate() override;
    void onDisable() override;
    void onDestroy() override { hide(); }
    void onPointerClick(const PointerEvent&) override;

private:
    void set(int v, bool notify);

    int value_ = 0;
    Ref<Object> list_;
};

}  // namespace eng
