#pragma once
// The help of the program: the help file "Kelvarabridge.hlp" (an HTML document compiled into
// the program) shown in a window of its own that does not block the window that opened it.
// The table window opens it at its contents page, the hand editor at the editor's topic
// (context number 2); the window that opened it closes it when it closes itself.

#include <QString>
#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace kelvara::gui {

enum class HelpTopic { Contents, HandEditor };

/// Opens the help viewer at a topic, or brings the open one forward and moves it to the topic.
/// The viewer belongs to the window of `parent`, so that it stays usable while a modal window
/// (the hand editor) is open.
void OpenHelp(QWidget* parent, HelpTopic topic);
/// Closes the help viewer, if it is open.
void CloseHelp();

/// The name of the help file.
inline constexpr const char* kHelpFileName = "Kelvarabridge.hlp";
/// Where the program keeps the help file (a resource compiled into the program).
QUrl HelpFileUrl();
/// Where a topic opens: the contents page at the top of the help file, or the anchor
/// "hand-editor" (the hand editor's topic, context number 2 of the help file).
QUrl HelpTopicUrl(HelpTopic topic);

/// The help window: a contents tree built from the document's headings, the document, and
/// buttons for the contents page, back and forward.
class HelpViewer : public QWidget {
  Q_OBJECT
 public:
  explicit HelpViewer(QWidget* parent = nullptr);

  /// Shows the topic's anchor of the help file.
  void ShowTopic(HelpTopic topic);

  QTextBrowser* Browser() const { return browser_; }
  QTreeWidget* Contents() const { return contents_; }
  QPushButton* HomeButton() const { return home_; }
  QPushButton* BackButton() const { return back_; }
  QPushButton* ForwardButton() const { return forward_; }

 private:
  void BuildContents();
  void ShowUrl(const QUrl& url);
  void SelectContentsItem(const QUrl& url);

  QTextBrowser* browser_ = nullptr;
  QTreeWidget* contents_ = nullptr;
  QPushButton* home_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
};

/// The help viewer while it is open, else null.
HelpViewer* OpenHelpViewer();

}  // namespace kelvara::gui
