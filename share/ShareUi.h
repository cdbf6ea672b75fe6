#pragma once
// What the share flow asks of the screen: the window's picture, the four dialogs and the message
// box. The program gives the skinned dialogs (share/gui); tests give scripted answers.
#include <string>

namespace share {

struct PublishRequest {
  int shareType = 1;
  std::string nick;      // the user's microblog nickname
  std::string headPath;  // the downloaded head picture; empty when there is none
  std::string shotPath;  // the screenshot
  std::string text;      // the proposed text
};

class IShareUi {
public:
  virtual ~IShareUi() = default;
  // Saves a picture of the program's own window as a JPEG at `path`; false when it could not.
  virtual bool CaptureWindow(const std::string& path) = 0;
  // The type dialog; false when closed without a choice.
  virtual bool ChooseType(int& shareType) = 0;
  // The binding page on `url`, modal; ends on the success address or the close button.
  virtual void ShowOAuth(int shareType, const std::string& url) = 0;
  // The publish dialog; true with the trimmed text when the user published.
  virtual bool Publish(const PublishRequest& request, std::string& text) = 0;
  // The finish dialog; `userPage` is empty when the reply's address may not be opened.
  virtual void Finish(int shareType, const std::string& userPage, const std::string& officialPage) = 0;
  // The skinned message box with the caption "提示".
  virtual void Message(const std::string& text) = 0;
};

}  // namespace share
