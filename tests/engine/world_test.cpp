// Finding objects, templates, scenes and their survivors, hierarchy and transforms.

#include "engine/core/world.hpp"

#include <gtest/gtest.h>

using namespace eng;

// Two spawners share a name and the first is inactive, so a search that ignored the active state
// would return the wrong one.
TEST(Find, ByNameAndTagSeeActiveObjectsOnlyByPathSeesAll) {
    World world;
    Object& ui = world.create("UI");
    Object& pause = world.create("Pause Interface", &ui);
    Object& button = world.create("Pause Button", &pause);
    button.tag = "Button";
    Object& a = world.create("Enemy Spawner (Up)");
    a.setActive(false);
    Object& b = world.create("Enemy Spawner (Up)");
    EXPECT_EQ(world.find("Enemy Spawner (Up)"), &b);
    EXPECT_EQ(world.findWithTag("Button"), &button);
    // The button's own active flag is not touched; being under an inactive parent is enough to
    // hide it from the tag search, yet its path still finds it.
    pause.setActive(false);
    EXPECT_EQ(world.findWithTag("Button"), nullptr);
    EXPECT_EQ(world.findByPath("UI/Pause Interface/Pause Button"), &button);
    EXPECT_EQ(world.findByPath("UI/Nope"), nullptr);
    EXPECT_EQ(button.path(), "UI/Pause Interface/Pause Button");
}

TEST(Find, ComponentOfTheSceneOptionallyAmongInactive) {
    struct Marker : Component {};
    World world;
    Object& o = world.create("o");
    auto& m = o.add<Marker>();
    o.setActive(false);
    // Inactive objects are left out by default; passing true includes them.
    EXPECT_EQ(world.findComponent<Marker>(), nullptr);
    EXPECT_EQ(world.findComponent<Marker>(true), &m);
}

TEST(Templates, ResourcePathsIgnoreCaseAndPlaceTheCopy) {
    World world;
    // The function fills in the root made for each copy, and it reaches the world through that
    // root to create children.
    world.templates().add("Prefabs/HeartHeal", {"HeartHeal", [](Object& root) {
                                                    root.tag = "Heart";
                                                    root.world().create("glow", &root);
                                                }});
    Object* parent = &world.create("container");
    parent->setPosition({10, 0, 0});
    Object* copy = world.instantiate("prefabs/heartheal", {12, 1, 0}, {}, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->tag, "Heart");
    EXPECT_EQ(copy->parent(), parent);
    // The position passed to instantiate is in world space: 12 less the parent's 10 leaves a local
    // x of 2.
    EXPECT_EQ(copy->localPosition(), (Vec3{2, 1, 0}));
    EXPECT_NE(copy->findChild("glow"), nullptr);
    EXPECT_EQ(world.instantiate("Prefabs/Missing"), nullptr);
}

TEST(Scenes, BackgroundLoadReachesNineTenthsThenSwitchesKeepingSurvivors) {
    World world;
    world.scenes().add(0, "Intro", [](World& w) {
        Object& stats = w.create("GameStats");
        // Marks the one object of the first scene that must outlive the switch; "intro thing" is
        // not marked and must go.
        w.keepAcrossScenes(stats);
        w.create("intro thing");
    });
    world.scenes().add(1, "Main Menu", [](World& w) { w.create("menu thing"); });
    world.scenes().loadNow(0);
    auto load = world.scenes().loadAsync("main menu");
    // Fatal on failure, because the loop below reads through this handle.
    ASSERT_TRUE(load);
    float last = 0;
    int frames = 0;
    // The frame limit keeps a load that never completes from hanging the test run.
    while (!load->isDone && frames < 20) {
        EXPECT_NE(world.findByPath("intro thing"), nullptr);  // the old scene keeps running
        world.frame(0.016);
        ++frames;
        // Progress is checked only while the load is pending, so last ends up as the final value
        // before the switch: it climbs to 0.9 and never falls.
        if (!load->isDone) {
            EXPECT_GE(load->progress, last);
            EXPECT_LE(load->progress, 0.9f);
            last = load->progress;
        }
    }
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(last, 0.9f);
    EXPECT_GT(frames, 1);
    EXPECT_EQ(world.findByPath("intro thing"), nullptr);
    EXPECT_NE(world.findByPath("menu thing"), nullptr);
    EXPECT_NE(world.findByPath("GameStats"), nullptr);
    // Scene names ignore case here as they do in loadAsync above.
    EXPECT_TRUE(world.scenes().isActive("MAIN MENU"));
    EXPECT_EQ(world.scenes().loadAsync("No Such Scene"), nullptr);
}

TEST(Transforms, ParentingKeepsWorldOrLocalAsAsked) {
    World world;
    Object& p = world.create("p");
    p.setPosition({5, 5, 0});
    p.setLocalScale({2, 2, 1});
    Object& a = world.create("a");
    a.setPosition({7, 5, 0});
    // With true the world position is kept and the local one worked out: (7 - 5) / 2 = 1 under a
    // parent at 5 with scale 2.
    a.setParent(&p, true);
    EXPECT_EQ(a.position(), (Vec3{7, 5, 0}));
    EXPECT_EQ(a.localPosition(), (Vec3{1, 0, 0}));
    Object& b = world.create("b");
    b.setLocalPosition({1, 0, 0});
    // With false the local position is kept, so the object moves in the world to 5 + 2 * 1 = 7.
    b.setParent(&p, false);
    EXPECT_EQ(b.position(), (Vec3{7, 5, 0}));
}

TEST(Transforms, MirroredParentFlipsChildrenAcrossItsAxisAndToleratesZeroZScale) {
    World world;
    Object& mirror = world.create("mirror");
    // Half a turn about x negates y and z, so the child at (1, 2, 0) ends up at (1, -2, 0). The
    // tolerance absorbs rounding in the rotation.
    mirror.setEulerAngles({180, 0, 0});
    Object& c = world.create("c", &mirror);
    c.setLocalPosition({1, 2, 0});
    Vec3 p = c.position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, -2, 1e-5);
    Object& flat = world.create("flat");
    flat.setLocalScale({1, -1, 0});
    Object& d = world.create("d", &flat);
    // Turning a world position into a local one undoes the parent's scale, which is 0 on z and
    // cannot be divided by. The local z must merely stay finite, while y survives the mirroring:
    // -4 locally, times -1, is 4.
    d.setPosition({3, 4, 7});
    EXPECT_TRUE(std::isfinite(d.localPosition().z));
    EXPECT_NEAR(d.position().y, 4, 1e-5);
}

TEST(Transforms, SiblingOrderAndChildByIndex) {
    World world;
    Object& p = world.create("p");
    Object& a = world.create("a", &p);
    Object& b = world.create("b", &p);
    b.setAsFirstSibling();
    EXPECT_EQ(p.child(0), &b);
    EXPECT_EQ(p.child(1), &a);
    // An index past the last child gives null.
    EXPECT_EQ(p.child(2), nullptr);
    b.setAsLastSibling();
    // Moving b behind a shifts a down from index 1 to 0.
    EXPECT_EQ(a.siblingIndex(), 0);
}
