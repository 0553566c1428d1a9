#pragma once
// The reward offers: the store's coins and the main menu's crystals stand where a rewarded ad would,
// and the death screen's way back to the main menu passes through here. The offer button is usable
// while an ad is loaded; the status light says how loading went (red while asking, green loaded,
// black once every retry has failed). No advertisement is ever shown: collecting pays at once.
//
// Every link may be absent (the level scenes have no offer at all).

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Button;
class Image;
class RewardedAd;
class Text;
struct AdapterStatus;
}  // namespace eng

namespace game {

class LevelLoaderGame;

class AdManager : public eng::Component {
public:
    int RewardCoins = 0;
    int RewardCrystals = 0;
    eng::Ref<eng::Button> AdButton;
    eng::Ref<eng::Object> rewardColect;
    eng::Ref<eng::Text> RewardDisplay1;
    eng::Ref<eng::Text> RewardDisplay2;
    eng::Ref<eng::Text> RewardDisplay3;
    eng::Ref<eng::Image> AdLoadedImage;
    eng::Ref<LevelLoaderGame> levelLoaderGame;
    std::string RewardedAD_ID;

    // Retries after the first failed load before the offer gives up for the visit.
    static constexpr int kLoadRetries = 3;
    static constexpr eng::Color kAskingLight{0.86f, 0.16f, 0.16f, 1};
    static constexpr eng::Color kLoadedLight{0.2f, 0.82f, 0.3f, 1};
    static constexpr eng::Color kFailedLight = eng::Color::black();

    AdManager();
    ~AdManager() override;

    void onStart() override;
    void update() override;

    // The reward panel's collect buttons. Each pays once per loaded ad.
    void rewardPlayerCoins();
    void RewardPlayerCrystals();
    // The death screen's main-menu button: straight to the main menu, nothing is loaded or shown.
    void PlayInterstitialAD();
    void BackToMainMenuIntersticial();

    int loadRetries() const { return LoadRetryRewarded; }
    bool failedToLoad() const { return FailedToLoadRewarded; }
    bool loaded() const { return adIsLoaded; }

private:
    void RequestRewarded();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void showRewardPanel();
    // Whether a loaded ad is there to pay for, taking it if so.
    bool takeLoadedAd(const char* reward);
    void setLight(eng::Color color);

    std::unique_ptr<eng::RewardedAd> rewardedAd;
    int LoadRetryRewarded = 0;
    bool FailedToLoadRewarded = false;
    bool adIsLoaded = false;
};

// What the SDK's start-up says of each mediation adapter, as the log shows it.
void logAdapterStates(const std::vector<eng::AdapterStatus>& adapters);

}  // namespace game
