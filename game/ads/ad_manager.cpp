/*
 * Runs the rewarded offer, from requesting an ad to paying coins or crystals. Starting sets up the
 * ad service and requests an ad in the offer scenes; the load handlers then record the outcome in
 * adIsLoaded and the light. Each update copies that flag to the button, whose click opens the
 * reward panel. The two reward methods spend the flag, add to the player's stats and save them.
 */
#include "game/ads/ad_manager.hpp"

#include "engine/ads/ad_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/flow/level_loader_game.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

// The scenes whose offer asks for an ad; the level scenes only start the SDK.
constexpr const char* kOfferScenes[] = {"Store", "Main Menu"};

}  // namespace

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void logAdapterStates(const std::vector<eng::AdapterStatus>& adapters) {
    for (const eng::AdapterStatus& adapter : adapters) {
        if (adapter.state == eng::AdapterState::NotReady)
            eng::log::info("Adapter: " + adapter.adapterName + " not ready.");
        else
            eng::log::info("Adapter: " + adapter.adapterName + " is initialized.");
    }
}

void AdManager::onStart() {
    setLight(kAskingLight);
    FailedToLoadRewarded = false;
    LoadRetryRewarded = 0;
    adIsLoaded = false;

    if (auto* ads = world().system<eng::AdSystem>()) {
        // The adapter callback only logs; the requests below go out without waiting for it.
        ads->service().initialise(logAdapterStates, this);
        for (const char* scene : kOfferScenes) {
            if (world().scenes().isActive(scene)) RequestRewarded();
        }
    } else {
        // A world without an ad layer is a phone that can never load one.
        eng::log::warn("AdManager: no advertising layer; the reward offer stays off");
        FailedToLoadRewarded = true;
        setLight(kFailedLight);
    }

    if (eng::Button* button = AdButton.get()) {
        // Clearing first keeps a repeated start from stacking a second listener, but also drops
        // any click listener added elsewhere.
        button->onClick.removeAllListeners();
        button->onClick.addListener([this] { showRewardPanel(); });
        button->interactable = false;
    }
}

void AdManager::update() {
    // The flag is polled, so the load handlers need not touch the button, and any other change to
    // interactable lasts only until the next update.
    if (eng::Button* button = AdButton.get()) button->interactable = adIsLoaded;
}

void AdManager::RequestRewarded() {
    auto* ads = world().system<eng::AdSystem>();
    if (!ads) return;
    // A fresh ad for every request; the one it replaces may be the one whose handler is running,
    // which the ad layer allows.
    rewardedAd = ads->service().createRewardedAd(RewardedAD_ID);
    // Both handlers are in place before load() so that a result reported during that call is not
    // missed.
    rewardedAd->onLoaded = [this] { HandleRewardedAdLoaded(); };
    rewardedAd->onFailedToLoad = [this](const std::string& message) { HandleRewardedAdFailedToLoad(message); };
    rewardedAd->load();
}

void AdManager::HandleRewardedAdLoaded() {
    setLight(kLoadedLight);
    adIsLoaded = true;
    LoadRetryRewarded = 0;
}

void AdManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    eng::log::info("Rewarded ad failed to load: " + message);
    // Retries follow at once, with no delay. If kLoadRetries were 3, the fourth failure in a row
    // would turn the light to failed; a successful load resets the count.
    if (LoadRetryRewarded < kLoadRetries) {
        ++LoadRetryRewarded;
        RequestRewarded();
        return;
    }
    FailedToLoadRewarded = true;
    setLight(kFailedLight);
}

void AdManager::showRewardPanel() {
    if (eng::Object* panel = rewardColect.get()) panel->setActive(true);
}

bool AdManager::takeLoadedAd(const char* reward) {
    if (!adIsLoaded) {
        eng::log::info(std::string("AdManager: no loaded ad to pay ") + reward + " for");
        return false;
    }
    // One ad pays once; the offer comes back only with another load (the next visit).
    adIsLoaded = false;
    return true;
}

void AdManager::rewardPlayerCoins() {
    GameStats* stats = GameStats::stats.get();
    // The stats are checked first, so when they are absent the loaded ad is not used up.
    if (!stats || !takeLoadedAd("coins")) return;
    stats->coins += static_cast<float>(RewardCoins);
    stats->SaveStats();
}

void AdManager::RewardPlayerCrystals() {
    GameStats* stats = GameStats::stats.get();
    // Coins and crystals draw on the same flag: once either has paid, the other is refused until
    // another ad loads.
    if (!stats || !takeLoadedAd("crystals")) return;
    stats->crystals += static_cast<float>(RewardCrystals);
    stats->SaveStats();
}

// Leaves for the main menu through the stage controller, touching neither the rewarded ad nor its
// flag.
void AdManager::PlayInterstitialAD() {
    if (LevelLoaderGame* loader = levelLoaderGame.get())
        loader->backToMainMenu();
    else
        eng::log::warn("AdManager: no stage controller to leave for the main menu");
}

void AdManager::BackToMainMenuIntersticial() { PlayInterstitialAD(); }

void AdManager::setLight(eng::Color color) {
    if (eng::Image* light = AdLoadedImage.get()) light->color = color;
}

}  // namespace game
