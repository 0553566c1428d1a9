#pragma once
// An advertising layer that does what it is told, for tests and demo builds: loads succeed or fail
// as scripted, answers may come from a worker thread (as a real SDK's do), and it counts what it was asked.

#include "engine/ads/ad_service.hpp"

#include <deque>

namespace eng {

class ScriptedAdService : public AdService {
public:
    enum class Outcome { Succeed, Fail };

    std::vector<AdapterStatus> adapters{{"scripted", AdapterState::Ready}};
    Outcome outcome = Outcome::Succeed;   // for every load not covered by `upcoming`
    std::deque<Outcome> upcoming;         // outcomes of the next loads, in order
    std::string failureMessage = "No fill";
    bool answerFromWorkerThread = false;
    bool answerTwice = false;             // a faulty SDK that reports both outcomes of one load

    // What was asked.
    int initialisations = 0;
    int adsCreated = 0;
    int loadsRequested = 0;
    int showsRequested = 0;
    std::string lastUnitId;

    void initialise(InitCallback done, const Tracked* owner = nullptr) override;
    std::unique_ptr<RewardedAd> createRewardedAd(const std::string& unitId) override;

    // Used by its ads.
    Outcome nextOutcome();
};

}  // namespace eng
