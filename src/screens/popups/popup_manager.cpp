/*
 * Keeps popups of different names from standing side by side and fits a popup to the stored
 * settings. Awake handles position and rivals; the first Update picks one rule set by name and
 * runs it once. The rules look up parts through child, which notes each failed path in missing_,
 * and Update then reports them all in a single warning. A missing part therefore skips only the
 * work that depends on it.
 */
#include "screens/popups/popup_manager.h"

#include "engine/runtime.h"
#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "scene/object_names.h"
#include "scene/tags.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/links/link_target.h"

namespace {

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// An unset key reads as 1 and gives "On"; 0.5 is already "On", 0.4 is "Off". SwitchButtonLook uses
// the same limit, so caption and fill agree.
std::string onOff(engine::Runtime& rt, const std::string& key) {
    return rt.settings().getFloat(key, 1) < 0.5f ? "Off" : "On";
}

bool rated(engine::Runtime& rt) { return rt.settings().getInt(Pref::IS_GAME_RATED, 0) == 1; }

}  // namespace

std::string PopupManager::congratulation(const std::string& worldName) {
    return "You have successfully completed\n\"" + worldName +
           "\"\n\nI hope you had lots of fun playing\nTessaline.It gives me immense\nsatisfaction knowing players are "
           "enjoying\nthe game.";
}

void PopupManager::Awake() {
    transform().setPosition({0, 0, -2});
    for (engine::GameObject* other : runtime().findAllWithTag(Tags::POPUP))
        if (other != &gameObject() && other->name != gameObject().name) runtime().destroy(*other);
}

void PopupManager::Update() {
    if (firstTickDone_) return;
    // Set before the rules run, so later ticks return at once and settings changed afterwards are
    // not picked up here.
    firstTickDone_ = true;
    // The name only has to contain the constant, and the first match wins; Awake, in contrast,
    // compares whole names.
    if (contains(name(), Name::PFB_GAME_EXIT)) gameExitRules();
    else if (contains(name(), Name::PFB_WORLD_COMPLETED)) worldCompletedRules();
    else if (contains(name(), Name::PFB_AUDIO)) audioRules();
    if (missing_.empty()) return;
    std::string list;
    for (const std::string& path : missing_) list += (list.empty() ? "" : ", ") + path;
    engine::Log::warning("PopupManager: " + name() + " has no child " + list);
}

// Walks a path such as "CongCard/WorldCompletedText" one name at a time, searching for each below
// the object found before. A failure at any step records the whole path and returns null, so
// callers must check the result.
engine::GameObject* PopupManager::child(const std::string& path) {
    engine::GameObject* found = &gameObject();
    size_t from = 0;
    while (found && from <= path.size()) {
        const size_t slash = path.find('/', from);
        found = ui::findDescendant(*found, path.substr(from, slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    if (!found) missing_.push_back(path);
    return found;
}

void PopupManager::gameExitRules() {
    // Rated, or nowhere to rate: "Rate Us First" would only be a disabled button.
    if (!rated(runtime()) && link_target::ratingLeadsSomewhere()) return;
    engine::GameObject* rate = child(Name::BTN_RATE);
    engine::GameObject* killParent = child(Name::BTN_KILL_PARENT);
    if (!rate) return;
    // Measured before the button moves, and in world positions because the two buttons may have
    // different parents. With the rate button at 0 and the other at -1, 1 is freed; without the
    // second button nothing is, and the card keeps its size.
    const float freed = killParent ? rate->transform().position().y - killParent->transform().position().y : 0;
    if (killParent) killParent->transform().setPosition(rate->transform().position());
    rate->setActive(false);
    runtime().destroy(*rate);
    if (freed > 0) shortenCard(freed, *rate, killParent);
}

// The card shrinks about its centre, so its top drops by half of `by` and the parts follow. At
// height 4 and `by` 1 the top goes from 2 to 1.5; a button moved up from -1 to 0 ends at -0.5,
// still 1 above the bottom. `removed` is only compared by address.
void PopupManager::shortenCard(float by, const engine::GameObject& removed, engine::GameObject* moved) {
    // The popup's card ("Card", with "CardEdge" behind it) loses the room of
    // the button that went; what is left stays centred in it.
    engine::GameObject* card = gameObject().findChild("Card");
    if (!card) return;
    auto shorten = [by](engine::GameObject& panel) {
        // Layout height and drawn height are separate values and have to change together.
        panel.transform().rectSize.y -= by;
        if (auto* sprite = panel.getComponent<engine::SpriteRenderer>()) sprite->size.y -= by;
    };
    shorten(*card);
    if (engine::GameObject* edge = gameObject().findChild("CardEdge")) shorten(*edge);
    for (engine::GameObject* part : card->children())
        if (part != &removed) part->transform().localPosition.y -= by / 2;
    // A close button may sit beside the card rather than on it.
    if (moved && moved->parent() != card) moved->transform().localPosition.y -= by / 2;
}

void PopupManager::worldCompletedRules() {
    engine::Runtime& rt = runtime();
    const SaveLevelInformation* store = SaveLevelInformation::find();
    // Without a store the first world's name is used. The number must be a valid index into
    // Constants::worldName.
    const int world = store ? store->worldNum : 0;
    if (engine::GameObject* text = child("CongCard/WorldCompletedText"))
        if (auto* tr = text->getComponent<engine::TextRenderer>())
            tr->text = congratulation(Constants::worldName.at(size_t(world)));
    engine::GameObject* rateCard = child("RateCard");
    engine::GameObject* congCard = child("CongCard");
    // Rated, or nowhere to rate: the card would only offer a disabled button.
    const bool hideRate = rated(rt) || !link_target::ratingLeadsSomewhere();
    if (rateCard) rateCard->setActive(!hideRate);
    // With the rate card hidden, the congratulation card moves down to -1.27; otherwise it sits at
    // 0.
    if (congCard) congCard->transform().localPosition = {0, hideRate ? -1.27f : 0.f, -4};
}

void PopupManager::audioRules() {
    engine::Runtime& rt = runtime();
    const std::pair<const std::string*, std::string> switches[] = {
        {&Name::BTN_VOLUME_UI, "UI - " + onOff(rt, Pref::UI_VOLUME_STATUS)},
        {&Name::BTN_VOLUME_MUSIC, "Music - " + onOff(rt, Pref::MUSIC_VOLUME_STATUS)}};
    // A missing button is already noted by child, so only a button without its "Text" is added
    // here.
    for (const auto& [button, caption] : switches) {
        engine::GameObject* b = child(*button);
        engine::GameObject* text = b ? b->findChild("Text") : nullptr;
        if (b && !text) missing_.push_back(*button + "/Text");
        if (auto* tr = text ? text->getComponent<engine::TextRenderer>() : nullptr) tr->text = caption;
    }
}
