// The store's smaller panels: the stats tab's details in each language, the store's own volumes, and
// the older heart upgrade that the store no longer places.

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/volume_settings.hpp"
#include "game/state/game_stats.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/store/audio_manager_store.hpp"
#include "game/store/store_audio.hpp"
#include "game/store/upgrades_shop.hpp"
#include "store/store_fixture.hpp"
#include "support/log_capture.hpp"

#include <gtest/gtest.h>

namespace {

using game::GameStats;
using storetest::StoreFixture;
using storetest::testPowers;

class StorePanels : public StoreFixture {};

constexpr const char* kDetails = "UI/Store/Pages/Upgrades/Powers/Details";

// Each language opens the store again from a new save, since the language is part of the state
// prepared for it.
TEST_F(StorePanels, TheStatsTabShowsTheCarriedPowersInTheLanguageOfTheSave) {
    struct Case {
        int language;
        const char* name;  // "" : French keeps what the labels held
        const char* rarity;
    } cases[] = {{0, "Power 201", "2"}, {1, "Poder 201", "2"}, {2, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        openStore([&](GameStats& st) {
            afterStage(st, 1, 1);
            // The dark side gets a power other than the light side's 100, so details taken from
            // the wrong side would show. Power 201 has rarity 2, damage 2 and mana cost 3.
            st.powerDark = &testPowers().at(2, 1);
            st.LanguageSelect = c.language;
        });
        // Checked after every opening, so a panel left open by the previous language would be
        // noticed.
        EXPECT_FALSE(shown(kDetails)) << "a hint until a power is chosen";
        tap("UI/Store/Pages/Upgrades/Powers/Dark Rarity/Power");
        ASSERT_TRUE(shown(kDetails));
        EXPECT_EQ(text(std::string(kDetails) + "/Name"), c.name);
        EXPECT_EQ(text(std::string(kDetails) + "/Rarity Value"), c.rarity);
        EXPECT_EQ(text(std::string(kDetails) + "/Damage Value"), "2") << "numbers in every language";
        EXPECT_EQ(text(std::string(kDetails) + "/Mana Cost Value"), "3");
    }
}

TEST_F(StorePanels, TheStatsTabFollowsThePurchases) {
    GameStats& s = openStore([](GameStats& st) { afterStage(st, 1, 1); });
    EXPECT_TRUE(shown("UI/Store/Pages/Upgrades/Health/Heart8"));
    EXPECT_FALSE(shown("UI/Store/Pages/Upgrades/Health/Heart9"));
    tap(storetest::kHeartButton);
    tap(storetest::kLightMana);
    frames(1);
    // Hearts come in pairs here: 8 and one purchase light up the tenth.
    EXPECT_TRUE(shown("UI/Store/Pages/Upgrades/Health/Heart10"));
    // The label is compared with the state and the state with 40, so a label and a state that were
    // wrong together would still fail.
    EXPECT_EQ(text("UI/Store/Pages/Upgrades/Mana/Light/Capacity"), std::to_string(s.totalLightMana));
    EXPECT_EQ(s.totalLightMana, 40);
}

TEST_F(StorePanels, SpendingCoinsPopsACoinWithItsSoundForASecond) {
    openStore([](GameStats& st) { afterStage(st, 1, 1); });
    constexpr const char* kSpent = "UI/Store/Coins/Spent Coin";
    // A few quiet frames first, so that setting the counter on arrival can't be taken for
    // spending.
    frames(5);
    EXPECT_FALSE(shown(kSpent)) << "arriving spends nothing";
    tap(storetest::kHeartButton);
    frames(2);
    ASSERT_TRUE(shown(kSpent));
    EXPECT_TRUE(liveWorld().findByPath(kSpent)->get<eng::AudioSource>()->isPlaying());
    // With the two frames above, this outlasts the second the coin stays up.
    frames(70);
    EXPECT_FALSE(shown(kSpent));
}

TEST_F(StorePanels, TheStoresVolumesReachTheMixerAndTheSave) {
    openStore([](GameStats& st) {
        afterStage(st, 1, 1);
        st.MusicVolume = 0.25f;
    });
    auto* volumes = liveWorld().findComponent<game::AudioManagerStore>();
    ASSERT_NE(volumes, nullptr);
    ASSERT_TRUE(volumes->MusicSlider);
    // The slider starts from the saved volume, not from its authored position.
    EXPECT_FLOAT_EQ(volumes->MusicSlider->value(), 0.25f);
    eng::AudioMixer* mixer = game::worldMixer(liveWorld());
    ASSERT_NE(mixer, nullptr);
    struct Case {
        float factor, decibels;
    } cases[] = {{1, 0}, {0.5f, -6.0206f}};
    for (const Case& c : cases) {
        volumes->SetMusicVolume(c.factor);
        volumes->SetSoundVolume(c.factor);
        // 99 matches neither expected value, so an output left unwritten would fail the
        // comparison.
        float music = 99, sound = 99;
        ASSERT_TRUE(mixer->getFloat(eng::AudioMixer::kMusicVolume, music));
        ASSERT_TRUE(mixer->getFloat(eng::AudioMixer::kSoundVolume, sound));
        EXPECT_NEAR(music, c.decibels, 1e-3);
        EXPECT_NEAR(sound, c.decibels, 1e-3);
        // The file is read after each change, so the volumes must be saved as they are set and not
        // on leaving the store.
        EXPECT_FLOAT_EQ(savedFile()->MusicVolume, c.factor);
        EXPECT_FLOAT_EQ(savedFile()->AudioVolume, c.factor);
    }
}

TEST_F(StorePanels, TheOlderHeartUpgradeAddsAHeartWithoutChargingIt) {
    GameStats& s = openStore([](GameStats& st) {
        afterStage(st, 1, 1);
        // Exactly the price of the next heart at 50 for each of the 8 held, so the first click
        // also tests the boundary.
        st.coins = 400;
    });
    EXPECT_EQ(liveWorld().findComponent<game::UpgradesShop>(), nullptr) << "the store does not place it";
    eng::Object& o = liveWorld().create("Upgrades Shop");
    auto& label = o.add<eng::Text>();
    auto& upgrade = o.add<game::UpgradesShop>();
    // The label is connected before the first frame, which is when the component writes its price
    // there.
    upgrade.heartCostText = &label;
    frames(1);
    EXPECT_EQ(label.text, "400");  // 50 a heart held
    upgrade.OnButtonClickHeart();
    EXPECT_EQ(s.numOfHearts, 9);
    EXPECT_EQ(s.SaveCurrentHearts, 9);
    // The coins stay at 400, so it is the higher price, not an empty purse, that refuses the
    // second click.
    EXPECT_EQ(s.coins, 400);
    EXPECT_EQ(savedFile()->MaxHearts, 9);
    // Lets the component work out the new price, 9 times 50, before the next click.
    frames(1);
    testing_support::LogCapture log;
    upgrade.OnButtonClickHeart();  // 450 now
    EXPECT_EQ(s.numOfHearts, 9);
    EXPECT_TRUE(log.contains("You don't have enough coins!!!"));
}

TEST_F(StorePanels, TheCoinOfferPaysItsCoinsOnceAVisit) {
    GameStats& s = openStore([](GameStats& st) { afterStage(st, 1, 1); });
    frames(2);
    tap("UI/Store/Reward Offer");
    ASSERT_TRUE(shown("UI/Reward Offer"));
    auto* watch = liveWorld().findByPath("UI/Reward Offer/Watch")->get<eng::Button>();
    ASSERT_TRUE(watch->interactable) << "the stand-in loads every ad";
    EXPECT_EQ(text("UI/Reward Offer/Amount/Number"), "100");
    tap("UI/Reward Offer/Watch");
    ASSERT_TRUE(shown("UI/Reward Collect"));
    EXPECT_EQ(text("UI/Reward Collect/Amount/Number"), "100");
    tap("UI/Reward Collect/Collect");
    // 500 + 100, and the file below must agree without any further purchase.
    EXPECT_EQ(s.coins, 600);
    EXPECT_EQ(savedFile()->Coins, 600);
    EXPECT_FALSE(shown("UI/Reward Collect"));
    EXPECT_FALSE(shown("UI/Reward Offer"));
    // The offer is opened again in the same visit. The button must stay off although the light
    // still shows a loaded ad, so the two are checked apart.
    frames(2);
    tap("UI/Store/Reward Offer");
    EXPECT_FALSE(watch->interactable) << "one ad a visit";
    auto* light = liveWorld().findByPath("UI/Store/Reward Offer/Status Light")->get<eng::Image>();
    EXPECT_EQ(light->color.g, game::AdManager::kLoadedLight.g);
}

class OfflineStore : public StoreFixture {
public:
    // The flag is set in the constructor because the test framework runs it before SetUp, so it is
    // there before anything is opened.
    OfflineStore() { testFlags = {"ads-offline"}; }
};

TEST_F(OfflineStore, TheCoinOfferOfAPhoneOfflineNeverBecomesUsable) {
    openStore([](GameStats& st) { afterStage(st, 1, 1); });
    auto* watch = liveWorld().findByPath("UI/Reward Offer/Watch")->get<eng::Button>();
    // The button is checked on every frame, since one that became usable for a moment between
    // retries would be missed by a single check at the end.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        ASSERT_FALSE(watch->interactable) << "frame " << i;
    }
    auto* manager = liveWorld().findComponent<game::AdManager>();
    EXPECT_TRUE(manager->failedToLoad());
    // The manager has used up its retries and stopped, so the button is not merely waiting for
    // another attempt.
    EXPECT_EQ(manager->loadRetries(), game::AdManager::kLoadRetries);
    const eng::Color light = liveWorld().findByPath("UI/Store/Reward Offer/Status Light")->get<eng::Image>()->color;
    EXPECT_EQ(light.r + light.g + light.b, 0) << "black";
}

TEST_F(StorePanels, AnInterfaceSoundPlaysAndItsElementGoesASecondLater) {
    openStore([](GameStats& st) { afterStage(st, 1, 1); });
    eng::Object& element = liveWorld().create("Chime");
    element.add<eng::Image>();
    auto& source = element.add<eng::AudioSource>();
    // The samples are all zero; the test needs a clip that plays, not one that can be heard.
    source.clip = std::make_shared<eng::AudioClip>("chime", std::vector<int16_t>(eng::AudioFormat::kRate * 2 * 2));
    auto& sound = element.add<game::StoreAudio>();
    frames(1);
    sound.PlaySound();
    EXPECT_TRUE(source.isPlaying());
    sound.deactivate();
    // The two waits bracket the delay: the element is still active after 50 frames and gone after
    // 70, so neither an immediate switch-off nor a much later one would pass.
    frames(50);
    EXPECT_TRUE(element.activeSelf());
    frames(20);
    EXPECT_FALSE(element.activeSelf());
}

}  // namespace
