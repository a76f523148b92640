#pragma once
// A message for the user, handed back by the core as data: the screen shows it as a
// modal message box with this title, text, icon and button set, and reports the button
// the user pressed.

#include <string>

namespace kelvara {

enum class NoticeIcon { None, Stop, Exclamation, Information, Question };
enum class NoticeButtons { Ok, YesNo, AbortRetryIgnore };

struct Notice {
  std::string title;
  std::string text;
  NoticeIcon icon = NoticeIcon::None;
  NoticeButtons buttons = NoticeButtons::Ok;

  bool operator==(const Notice&) const = default;
};

/// The button the user pressed in a message box.
enum class MessageAnswer { Ok, Yes, No, Abort, Retry, Ignore };

}  // namespace kelvara
