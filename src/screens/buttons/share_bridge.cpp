/*
 * Packs a subject and a text into a send intent and delivers it by copying both to the clipboard
 * and showing a toast.
 */
#include "screens/buttons/share_bridge.h"

#include "engine/runtime.h"
#include "screens/ui/toast.h"

namespace {
// The intent is static and outlives a runtime, so it is emptied on reset.
engine::ResetRegistration reset([] { ShareBridge::lastIntent = {}; });
}

ShareIntent ShareBridge::makeShareIntent(const std::string& subject, const std::string& text,
                                         const std::string& title) {
    ShareIntent intent;
    intent.action = ACTION_SEND;
    intent.type = "text/plain";
    intent.extras.emplace_back(EXTRA_SUBJECT, subject);
    intent.extras.emplace_back(EXTRA_TEXT, text);
    intent.chooserTitle = title;
    return intent;
}

void ShareBridge::startActivity(engine::Runtime& rt, const ShareIntent& chooser) {
    lastIntent = chooser;
    std::string subject, text;
    for (auto& [key, value] : chooser.extras) {
        if (key == EXTRA_SUBJECT) subject = value;
        if (key == EXTRA_TEXT) text = value;
    }
    // Without a text the subject is copied alone, with no trailing blank.
    rt.platform().setClipboard(text.empty() ? subject : subject + " " + text);
    ui::showToast(rt, CONFIRMATION);
}
