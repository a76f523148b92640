/*
 * Carries out the controller's screen requests with Qt: it repaints the table window, runs modal
 * dialogs and returns their results as the program's own types. The shared state is busy_, which
 * tells whether this object has put a wait cursor on the application's cursor stack. Dialogs push
 * an arrow above it and pop it afterwards, and the destructor removes a wait cursor still in
 * place.
 */
#include "table/qt_screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "table/table_window.h"

namespace kelvara::gui {
namespace {

QMessageBox::Icon QtIcon(NoticeIcon icon) {
  switch (icon) {
    case NoticeIcon::Stop: return QMessageBox::Critical;
    case NoticeIcon::Exclamation: return QMessageBox::Warning;
    case NoticeIcon::Information: return QMessageBox::Information;
    case NoticeIcon::Question: return QMessageBox::Question;
    // None leaves the switch and shares the result for values not listed.
    case NoticeIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(const Notice& notice, QWidget* parent) {
  auto message = std::make_unique<QMessageBox>(parent);
  message->setWindowTitle(QString::fromStdString(notice.title));
  message->setText(QString::fromStdString(notice.text));
  message->setTextFormat(Qt::PlainText);
  message->setIcon(QtIcon(notice.icon));
  switch (notice.buttons) {
    case NoticeButtons::Ok:
      message->setStandardButtons(QMessageBox::Ok);
      message->setDefaultButton(QMessageBox::Ok);
      break;
    case NoticeButtons::YesNo:
      message->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      message->setDefaultButton(QMessageBox::Yes);
      break;
    case NoticeButtons::AbortRetryIgnore:
      message->setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
      message->setDefaultButton(QMessageBox::Abort);
      break;
  }
  // The buttons speak the game's language whatever the system's is.
  static const struct {
    QMessageBox::StandardButton button;
    const char* caption;
  } kCaptions[] = {{QMessageBox::Ok, "OK"},
                   {QMessageBox::Yes, "はい(&Y)"},
                   {QMessageBox::No, "いいえ(&N)"},
                   {QMessageBox::Abort, "中止(&A)"},
                   {QMessageBox::Retry, "再試行(&R)"},
                   {QMessageBox::Ignore, "無視(&I)"}};
  // button() returns null for a button the box does not have, so this must run after
  // setStandardButtons and relabels only those present.
  for (const auto& entry : kCaptions) {
    if (QAbstractButton* button = message->button(entry.button))
      button->setText(QString::fromUtf8(entry.caption));
  }
  return message;
}

MessageAnswer AnswerOf(int standardButton) {
  switch (standardButton) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Abort: return MessageAnswer::Abort;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    case QMessageBox::Ignore: return MessageAnswer::Ignore;
    // Ok and every value not listed above count as Ok.
    default: return MessageAnswer::Ok;
  }
}

// "PBN|*.pbn;*.txt|" splits into a caption, a pattern and an empty last part, and becomes "PBN
// (*.pbn *.txt)".
QString QtNameFilters(const std::string& filter, int index, QString& selected) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Steps through caption and pattern pairs; a last part without a partner, such as the empty one
  // after a closing bar, is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString caption = parts[i].trimmed();
    const QString pattern = parts[i + 1].trimmed();
    if (pattern.isEmpty()) continue;
    // Qt reads the patterns from the parentheses of a filter, separated by blanks.
    QString patterns = pattern;
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Without a caption the patterns serve as one: "*.pbn" becomes "*.pbn (*.pbn)".
    QString entry = caption.isEmpty() ? patterns : caption;
    const QString tail = QStringLiteral("(") + patterns + QLatin1Char(')');
    // A caption that already ends with its patterns, such as "PBN (*.pbn)", is not given them
    // twice.
    if (!entry.endsWith(tail)) entry += QLatin1Char(' ') + tail;
    filters << entry;
  }
  // An index of 0 or beyond the list falls back to the first entry, and an empty list gives an
  // empty string.
  selected = (index >= 1 && index <= filters.size()) ? filters[index - 1]
                                                     : (filters.isEmpty() ? QString() : filters[0]);
  return filters.join(QStringLiteral(";;"));
}

QtScreen::QtScreen(TableWindow& window) : window_(window) {}

QtScreen::~QtScreen() {
  if (busy_) QApplication::restoreOverrideCursor();
}

void QtScreen::Repaint(const DisplayState& display) {
  window_.Render(display);
  // Running the event loop here shows the new picture even while the controller is still inside a
  // long call. It also delivers waiting input, so click and menu handlers may run before Repaint
  // returns.
  QCoreApplication::processEvents();
}

MessageAnswer QtScreen::ShowMessage(const Notice& notice) {
  // A message waits for the user, so the hourglass gives way to the normal cursor meanwhile.
  if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const auto message = BuildMessageBox(notice, &window_);
  const int pressed = message->exec();
  // Override cursors form a stack, so removing the arrow uncovers the hourglass again. Each push
  // needs exactly one pop.
  if (busy_) QApplication::restoreOverrideCursor();
  return AnswerOf(pressed);
}

std::optional<std::string> QtScreen::ChooseOpenFile(const OpenFileDialog& dialog) {
  QFileDialog chooser(&window_, QString::fromStdString(dialog.Title), QDir::currentPath());
  chooser.setAcceptMode(QFileDialog::AcceptOpen);
  chooser.setFileMode(QFileDialog::ExistingFile);
  QString selected;
  // This call also fills selected, so it must come before selectNameFilter.
  const QString filters = QtNameFilters(dialog.Filter, dialog.FilterIndex, selected);
  if (!filters.isEmpty()) {
    chooser.setNameFilter(filters);
    chooser.selectNameFilter(selected);
  }
  if (!dialog.DefaultExt.empty()) chooser.setDefaultSuffix(QString::fromStdString(dialog.DefaultExt));
  if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const bool chosen = chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
  if (busy_) QApplication::restoreOverrideCursor();
  // A cancelled dialog gives no value, which differs from an empty path.
  if (!chosen) return std::nullopt;
  return chooser.selectedFiles().constFirst().toStdString();
}

void QtScreen::SetBusyCursor(bool busy) {
  // Repeated calls with the same value do nothing, so at most one wait cursor is on the stack and
  // a single restore removes it.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace kelvara::gui
