// Buttons that open the community's pages and the privacy policy. They record nothing and grant nothing.
#pragma once

#include "Engine/AppSettings.h"
#include "Engine/ISystem.h"
#include "Engine/Widgets.h"

namespace corvane::ui {

/// A page without an address in the settings has no button.
class OpenLink : public Node {
public:
    OpenLink() {
        for (const std::string page : {"discord", "twitter", "youtube", "telegram", "privacyPolicy"}) {
            const std::string url = AppSetting(page + "Url");
            Button& button = Add<Button>(page);
            button.SetActive(!url.empty());
            button.Clicked += [url] { System().OpenUrl(url); };
        }
    }
};

} // namespace corvane::ui
