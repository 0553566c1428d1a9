/*
 * Turns a menu button into a timed crystal reward. The button gets a countdown, and a click on it
 * opens the offer window; the AdManager, which holds the watch button, opens the reward window,
 * and collecting there pays, restarts the countdown and closes both windows. The windows are built
 * before the AdManager because it is given their labels, button and root.
 */
#include "content/scenes/crystal_reward.hpp"

#include "content/ads/ad_settings.hpp"
#include "content/scenes/menu_pieces.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/core/audio_manager.hpp"
#include "game/localisation/language_manager.hpp"
#include "game/menu/offline_timer.hpp"

#include <string>

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

namespace {

// Five hours buy about one run item.
constexpr int kRewardCrystals = 30;

// Both windows show their amount through this, from the same constant that the AdManager is given
// to pay, so the number shown and the number paid stay equal.
eng::Text& rewardAmount(eng::Object& parent, const std::string& name, eng::Vec2 at) {
    eng::Text& amount = makeCrystalPrice(parent, name, Place::centred(at, {300, 110}), 80);
    amount.text = "+" + std::to_string(kRewardCrystals);
    return amount;
}

}  // namespace

game::OfflineTimer& buildCrystalReward(eng::World& world, eng::Object& canvas, eng::Button& button,
                                       game::LanguageManager& language, eng::Ref<game::AudioManager> audio) {
    // Taller than its neighbours: the caption sits over the countdown.
    button.gameObject().get<eng::RectTransform>()->sizeDelta = {460, 156};
    // The button's own caption becomes the countdown. Its negative size is a margin inside the
    // button, 436 by 104 of the 460 by 156, and it moves down by 16 to leave the top to the new
    // caption.
    eng::Text* countdown = ui::captionOf(button);
    auto* countdownRect = countdown->gameObject().get<eng::RectTransform>();
    countdownRect->sizeDelta = {-24, -52};
    countdownRect->setAnchoredPosition({0, -16});
    eng::Text& caption = ui::makeLabel(button.gameObject(), "Caption", "Get Crystals", Place::top({0, -16}, {400, 40}), 30);
    caption.color = kGold;
    caption.bold = true;
    language.GetCrystalText = &caption;
    // The timer sits on the button's own object and is given both the button and the text it
    // counts down in.
    auto& timer = button.gameObject().add<game::OfflineTimer>();
    timer.counterText = countdown;
    timer.GetCrystalsButton = &button;

    // The offer.
    MenuWindow offer = makeMenuWindow(canvas, "Crystal Reward", {1000, 640}, audio);
    offer.title->fontSize = 52;
    language.WatchAdText = offer.title;
    language.WhatchAdBackButtonText = ui::captionOf(*offer.close);
    eng::Text& offered = rewardAmount(*offer.frame, "Reward", {-90, 60});
    // Empty here because the words come from the language manager; the number beside it is a
    // separate label.
    eng::Text& offeredCaption = ui::makeLabel(*offer.frame, "Crystals", "", Place::centred({200, 60}, {260, 70}), 44);
    offeredCaption.horizontal = eng::Text::Align::Start;
    language.rewardCrystalText = &offeredCaption;
    eng::Button& watch = ui::makeButton(*offer.frame, "Watch", "Watch", Place::bottom({-200, 40}, {340, 110}));
    addClick(watch, audio);
    language.WatchButtonText = ui::captionOf(watch);
    // Red while an offer is asked for, green once one is there, black when none could be had.
    eng::Image& light = ui::makeImage(watch.gameObject(), "Status", "", Place::at({1, 1}, {-6, -6}, {30, 30}));
    light.preserveAspect = false;
    // Half of the 30 by 30 square, which makes the light round.
    light.cornerRadius = 15;
    light.outlineWidth = 3;
    light.outlineColor = eng::uiTheme().ink;
    // Moved to the right of the middle, beside the watch button at -200.
    offer.close->gameObject().get<eng::RectTransform>()->setAnchoredPosition({200, 40});

    // The reward, once the offer is taken.
    MenuWindow reward = makeMenuWindow(canvas, "Crystal Reward Collect", {1000, 640}, audio);
    language.CongratulationsText = reward.title;
    eng::Text& got = rewardAmount(*reward.frame, "Reward", {-90, 40});
    eng::Text& gotCaption = ui::makeLabel(*reward.frame, "Crystals", "", Place::centred({200, 40}, {260, 70}), 44);
    gotCaption.horizontal = eng::Text::Align::Start;
    language.WatchAdCrystaltext = &gotCaption;
    reward.close->gameObject().setActive(false);  // the reward is collected, not declined
    eng::Button& collect = ui::makeButton(*reward.frame, "Collect", "Collect", Place::bottom({0, 40}, {400, 120}));
    addClick(collect, audio);
    language.CollectText = ui::captionOf(collect);

    auto& ads = world.create("AdManager").add<game::AdManager>();
    ads.RewardCrystals = kRewardCrystals;
    ads.RewardedAD_ID = adSettings().RewardedAD_ID;
    ads.AdButton = &watch;
    ads.rewardColect = reward.root;
    // The two displays are the amounts in the offer and in the reward window.
    ads.RewardDisplay1 = &offered;
    ads.RewardDisplay2 = &got;
    ads.AdLoadedImage = &light;

    // The listeners keep these references and test them at each click, as the objects may be gone
    // by then.
    eng::Ref<eng::Object> offerRoot(offer.root);
    eng::Ref<eng::Object> rewardRoot(reward.root);
    eng::Ref<game::AdManager> adsRef(&ads);
    eng::Ref<game::OfflineTimer> timerRef(&timer);
    button.onClick.addListener([offerRoot] {
        if (offerRoot) offerRoot->setActive(true);
    });
    // The offer's own button belongs to the AdManager, which opens the reward over the offer; collecting
    // closes both.
    collect.onClick.addListener([adsRef, timerRef, rewardRoot, offerRoot] {
        // Each step has its own test, so one object that is gone does not keep the others from
        // being paid, reset or closed.
        if (adsRef) adsRef->RewardPlayerCrystals();
        if (timerRef) timerRef->resetTimer();
        if (rewardRoot) rewardRoot->setActive(false);
        if (offerRoot) offerRoot->setActive(false);
    });
    return timer;
}

}  // namespace content
