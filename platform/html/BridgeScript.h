#pragma once
// The script every qrc: page of a WebHtmlView runs once its document is ready (after the web
// channel's own client script): it connects to the view's bridge, applies the view's operations
// and reports the user's clicks on bound elements.
namespace platform::html {
extern const char kBridgeScript[];
}
