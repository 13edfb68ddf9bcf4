/*
 * Keeps a notice in the preferences until the player has confirmed it. The presence of the key is
 * what marks it as pending, and its value is the name of the damaged file.
 */
#include "game/panels/DamagedWalletNotice.h"

#include "engine/Preferences.h"
#include "framework/client/PanelEvents.h"
#include "framework/client/settings/Settings.h"
#include "game/config/Lang.h"
#include "game/config/ScreenIds.h"
#include "game/panels/SecondaryConfirmationProperties.h"

namespace Preferences = engine::Preferences;

namespace {

constexpr const char* NoticeKey = "DamagedWallet";

}  // namespace

void DamagedWalletNotice::Post(const std::string& keptAs) {
    Preferences::SetString(NoticeKey, keptAs);
}

void DamagedWalletNotice::ShowIfPosted() {
    // Only the key counts here, because an empty value is a valid notice too: it selects the
    // WalletMissing text below.
    if (!Preferences::HasKey(NoticeKey)) return;
    using Dialog = SecondaryConfirmationProperties;
    const std::string count = std::to_string(Narvo::Settings::Current().OpeningDiamonds);
    const std::string file = Preferences::GetString(NoticeKey);
    const std::string text = file.empty() ? Lang::Get(LangID::WalletMissing, {{"Count", count}})
                                          : Lang::Get(LangID::WalletDamaged, {{"Count", count}, {"File", file}});
    // Runs as the confirm action, so a game closed before the answer shows the notice again.
    const auto forget = [] { Preferences::DeleteKey(NoticeKey); };
    OpenPanel(ScreenIds::SecondaryConfirmationUI,
              Dialog(LangID::WalletDamagedTitle, text, forget, Dialog::Type::NoCancel));
}
