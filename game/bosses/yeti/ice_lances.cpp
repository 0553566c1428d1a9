/*
 * Throws a volley of one to four lances that opens into a fan. OnObjectSpawn draws the number and
 * resets the lances together; after a short wait update hides the spare ones and slides the others
 * to the heights from targetOf, unless one has been reflected.
 */
#include "game/bosses/yeti/ice_lances.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "game/bosses/yeti/yeti.hpp"
#include "game/enemies/books/ice_lance.hpp"

namespace game {

IceLances::Target IceLances::targetOf(int amount, int index) {
    using F = Fan;
    // The row is the amount less one, the column the lance's index. With 3 lances, the first goes
    // to 2.5, the second stays, the third goes to -2.5 and the fourth is switched off.
    static constexpr Target kFans[4][4] = {
        {{F::Stays}, {F::Off}, {F::Off}, {F::Off}},
        {{F::Toward, 1.5f}, {F::Toward, -1.5f}, {F::Off}, {F::Off}},
        {{F::Toward, 2.5f}, {F::Stays}, {F::Toward, -2.5f}, {F::Off}},
        {{F::Toward, 4}, {F::Toward, 1.5f}, {F::Toward, -1.5f}, {F::Toward, -4}},
    };
    if (amount < 1 || amount > 4 || index < 0 || index > 3) return {};
    return kFans[amount - 1][index];
}

void IceLances::links() {
    if (!SourceTransform)
        if (Yeti* yeti = world().findComponent<Yeti>()) SourceTransform = &yeti->gameObject();
    if (!SFX) SFX = gameObject().get<eng::AudioSource>();
}

void IceLances::onCreate() { links(); }
void IceLances::onStart() { links(); }

void IceLances::OnObjectSpawn() {
    links();
    if (eng::AudioSource* s = SFX.get()) s->play();
    divideTime = kDivideSeconds;
    reflected = false;
    lanceAmount = world().random().range(1, 4);
    for (auto& ref : lance) {
        IceLance* l = ref.get();
        if (!l) continue;
        // The last volley may have hidden this lance as a spare, so it is switched on before its
        // reset.
        l->gameObject().setActive(true);
        l->OnObjectSpawn();
        l->sourceTransform = SourceTransform;
    }
}

void IceLances::update() {
    const float dt = time().deltaTime();
    // One reflected lance stops the spreading of the whole volley until the next spawn clears the
    // flag.
    for (auto& ref : lance)
        if (const IceLance* l = ref.get(); l && l->reflected) reflected = true;
    if (divideTime >= 0) divideTime -= dt;
    if (divideTime > 0 || reflected) return;
    for (int i = 0; i < static_cast<int>(lance.size()); ++i) {
        IceLance* l = lance[i].get();
        if (!l) continue;
        const Target t = targetOf(lanceAmount, i);
        eng::Object& o = l->gameObject();
        if (t.fan == Fan::Off) {
            o.setActive(false);
        } else if (t.fan == Fan::Toward) {
            const eng::Vec3 p = o.localPosition();
            // Stops at the target height, so repeating it on later frames does not overshoot.
            o.setLocalPosition({p.x, eng::math::moveTowards(p.y, t.height, kSpreadSpeed * dt), 0});
        }
    }
}

}  // namespace game
