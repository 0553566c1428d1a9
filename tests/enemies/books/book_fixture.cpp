/*
 * Prepares a world with the Library's books for tests. SetUp starts the common enemy fixture,
 * registers the book templates, fills the shot and heal pools from them and adds the character.
 * Tests then create a book, count the shot containers that are out, or collect the times at which
 * an animation event fires.
 */
#include "enemies/books/book_fixture.hpp"

#include "content/levels/library/library_enemies.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/world.hpp"
#include "game/enemies/common/enemy_health.hpp"

namespace booktest {

namespace {
// Only the tag is set, which is enough for a pooled heal to be handed out and recognised.
const eng::Template kHeal{"Heal", [](eng::Object& root) { root.tag = "Heart"; }};
}

void BookFixture::SetUp() {
    EnemyFixture::SetUp();
    content::registerLibraryEnemyTemplates(world->templates());
    // The lookups below are dereferenced directly, so the templates must be registered before the
    // pools are built.
    const eng::Templates& t = world->templates();
    makePool({poolOf("FireBallBook", *t.find("Prefabs/FireBallBook"), 10, true),
              poolOf("IceLanceBook", *t.find("Prefabs/IceLanceBook"), 10, true),
              poolOf("ElectricBallBook", *t.find("Prefabs/ElectricBallBook"), 6, true),
              poolOf("Heal", kHeal, 2)});
    player = &box("Character", "Player", {-30, 2, 0}, {0.8f, 0.8f});
}

eng::Object& BookFixture::book(const std::string& name, eng::Vec3 where) {
    eng::Object* o = world->instantiate("Prefabs/" + name, where);
    EXPECT_NE(o, nullptr);
    // One frame lets the book start up before the test calls its methods.
    frames(1);
    return *o;
}

size_t BookFixture::shotsOut(const std::string& tag) const {
    size_t n = 0;
    for (eng::Object* c : pooler->copies(tag)) n += c && c->activeSelf();
    return n;
}

std::vector<double>& BookFixture::recordEvent(eng::Object& book, const std::string& event) {
    // Each list has its own allocation, so the returned reference and the pointer held by the
    // callback stay valid when records_ grows.
    records_.push_back(std::make_unique<std::vector<double>>());
    std::vector<double>* times = records_.back().get();
    eng::World* w = world.get();
    // A book without an animator simply yields a list that stays empty. With one, the book must
    // also have an EnemyHealth, since the event is registered on that component.
    if (auto* anim = book.getInChildren<eng::Animator>())
        anim->registerEvent(event, *book.get<game::EnemyHealth>(), [times, w] { times->push_back(w->clock().time()); });
    return *times;
}

}  // namespace booktest
