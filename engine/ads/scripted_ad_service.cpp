/*
 * Plays scripted answers through the same reporting path that other ads use. Each ad reads the
 * script from its service when it is asked to load and raises the service's counters, so the
 * service must outlive the ads it made.
 */
#include "engine/ads/scripted_ad_service.hpp"

#include <thread>

namespace eng {

namespace {
class ScriptedRewardedAd : public RewardedAd {
public:
    ScriptedRewardedAd(ScriptedAdService& service, const std::string& unitId, std::shared_ptr<MainThreadQueue> queue)
        : RewardedAd(unitId, std::move(queue)), service_(service) {}

protected:
    void requestLoad(LoadTicket ticket) override {
        ++service_.loadsRequested;
        const bool ok = service_.nextOutcome() == ScriptedAdService::Outcome::Succeed;
        const std::string message = service_.failureMessage;
        // The outcome, message and flag are copied in, so the answer doesn't read the service from
        // the worker thread.
        auto answer = [this, ticket, ok, message, twice = service_.answerTwice] {
            if (ok)
                reportLoaded(ticket);
            else
                reportFailed(ticket, message);
            // The opposite outcome for the same ticket: report() drops it, because the first
            // answer has already struck the ticket off.
            if (twice) {
                if (ok)
                    reportFailed(ticket, message);
                else
                    reportLoaded(ticket);
            }
        };
        // Joined at once: the answer comes from another thread, yet it is queued before load()
        // returns.
        if (service_.answerFromWorkerThread)
            std::thread(answer).join();
        else
            answer();
    }
    void requestShow(std::function<void()> earned) override {
        ++service_.showsRequested;
        if (service_.answerFromWorkerThread)
            std::thread(earned).join();
        else
            earned();
    }

private:
    ScriptedAdService& service_;
};
}  // namespace

ScriptedAdService::Outcome ScriptedAdService::nextOutcome() {
    // With Fail, Succeed in upcoming and outcome set to Fail, three loads fail, succeed and fail.
    if (upcoming.empty()) return outcome;
    Outcome o = upcoming.front();
    upcoming.pop_front();
    return o;
}

void ScriptedAdService::initialise(InitCallback done, const Tracked* owner) {
    ++initialisations;
    answerInitialise(std::move(done), owner, adapters);
}

std::unique_ptr<RewardedAd> ScriptedAdService::createRewardedAd(const std::string& unitId) {
    ++adsCreated;
    lastUnitId = unitId;
    return std::make_unique<ScriptedRewardedAd>(*this, unitId, queue());
}

}  // namespace eng
