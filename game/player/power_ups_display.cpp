#include "game/player/power_ups_display.hpp"

#include "engine/ui/image.hpp"
#include "game/state/game_stats.hpp"

namespace game {

namespace {

void showIf(const eng::Ref<eng::Image>& icon, bool on) {
    if (icon && icon->enabled() != on) icon->setEnabled(on);
}

}  // namespace

void PowerUpsDisplay::onStart() {
    const GameStats* s = GameStats::stats.get();
    showIf(X2Ticket, s && s->CoinTicket);
    showIf(fenixFeather, s && s->fenixFeather);
    showIf(portalBoost, s && s->PortalBoost);
}

// The ticket and the boost are cleared only after the stage they serve, so they keep their first look.
void PowerUpsDisplay::update() {
    const GameStats* s = GameStats::stats.get();
    showIf(fenixFeather, s && s->fenixFeather);
}

}  // namespace game
