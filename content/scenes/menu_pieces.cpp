/*
 * Shared building blocks for the menu's pages: a click sound, a card that is a button, a lock
 * overlay, a crystal amount and a closable window. Each builder adds its objects to a given parent
 * and returns what the caller still has to fill in or connect. makeMenuWindow stands on
 * buildMenuModal and adds the title, the back button and the closing.
 */
#include "content/scenes/menu_pieces.hpp"

#include "content/scenes/main_menu_options.hpp"
#include "game/core/audio_manager.hpp"

namespace content {

namespace ui = eng::ui;
using Place = eng::ui::Place;

void addClick(eng::Button& button, eng::Ref<game::AudioManager> audio) {
    button.onClick.addListener([audio] {
        if (audio) audio->Play("UIClick");
    });
}

// The button component sits on the panel's own object, so the whole card is the button. Its tints
// are copied from the theme here.
eng::Button& makeCard(eng::Object& parent, const std::string& name, const Place& place) {
    eng::Image& panel = ui::makePanel(parent, name, place);
    eng::Button& button = panel.gameObject().add<eng::Button>();
    button.pressedColor = eng::uiTheme().pressedTint;
    button.disabledColor = eng::uiTheme().disabledTint;
    return button;
}

eng::Object& makeLockOverlay(eng::Object& card, eng::Vec2 padlockAt, float padlockSize) {
    eng::Image& lock = ui::makePanel(card, "Locked", Place::fill());
    lock.sprite.clear();
    lock.color = eng::Color{0.05f, 0.04f, 0.12f, 0.72f};
    lock.cornerRadius = 24;
    // The overlay takes no touches, so a tap on a locked card still reaches the card's button.
    lock.raycastTarget = false;
    ui::makeImage(lock.gameObject(), "Lock", "sprites/menu/lock.svg", Place::centred(padlockAt, {padlockSize, padlockSize}));
    return lock.gameObject();
}

eng::Text& makeCrystalPrice(eng::Object& parent, const std::string& name, const Place& place, int fontSize) {
    eng::Object& row = ui::makeGroup(parent, name, place).gameObject();
    const float icon = static_cast<float>(fontSize) * 1.2f;
    ui::makeImage(row, "Crystal", "sprites/pickups/crystal.svg", Place::at({0, 0.5f}, {icon * 0.5f, 0}, {icon, icon}));
    eng::Text& amount = ui::makeLabel(row, "Amount", "", Place::fill(), fontSize);
    eng::RectTransform& rt = *amount.gameObject().get<eng::RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    // The anchors stretch with the row, so this is a difference in width, not a width. At font
    // size 48 the icon is 57.6 wide: the label gets 63.4 narrower and moves right by half of that,
    // which clears the icon and leaves the right edge in place.
    rt.sizeDelta = {-icon * 1.1f, 0};
    rt.setAnchoredPosition({icon * 0.55f, 0});
    amount.bold = true;
    amount.color = kGold;
    return amount;
}

MenuWindow makeMenuWindow(eng::Object& canvas, const std::string& name, eng::Vec2 size, eng::Ref<game::AudioManager> audio) {
    MenuWindow w;
    w.root = &buildMenuModal(canvas, name, size, 0.7f);
    w.frame = w.root->findChild("Frame");
    w.title = &ui::makeLabel(*w.frame, "Title", "", Place::top({0, -30}, {size.x - 120, 90}), eng::uiTheme().titleSize);
    w.title->bold = true;
    w.title->color = kGold;
    w.close = &ui::makeButton(*w.frame, "Back", "Back", Place::bottom({0, 40}, {340, 110}));
    addClick(*w.close, audio);
    eng::Ref<eng::Object> root(w.root);
    // The listener keeps a ref to the root, since `w` itself is gone after the return.
    w.close->onClick.addListener([root] {
        if (root) root->setActive(false);
    });
    // The window starts hidden, so whoever opens it has to activate `root`.
    w.root->setActive(false);
    return w;
}

}  // namespace content
