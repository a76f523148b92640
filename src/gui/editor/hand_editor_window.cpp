/*
 * Shows a modal window for typing the four hands of a board, with one text box per suit and seat,
 * and leaves the board data and file handling to editor_. Typed text goes to the editor at once
 * through SetBox; buttons and menu commands call the editor and then Render, which copies its
 * captions and boxes back into the widgets. The editor is constructed with this window, which
 * offers the message box and file choosers. Boxes are numbered seat * 4 + row, and that number
 * links widgets, editor slots and tab order.
 */
#include "editor/hand_editor_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_parts.h"
#include "options/help_viewer.h"
#include "table/card_painter.h"
#include "table/qt_screen.h"

namespace kelvara::gui {
namespace {

// The window sits this far right of and below the table window's top left corner.
constexpr int kOffsetLeftTwips = 100;
constexpr int kOffsetTopTwips = 1165;
// Room for the thirteen cards of one suit as the editor writes them.
constexpr const char* kLongestText = "A K Q J 10 9 8 7 6 5 4 3 2 ";
// Sizes in pixels, unlike the twips of the window offsets above.
constexpr int kSymbolSize = 18;
constexpr int kTableSize = 190;

// Indexed by seat code, so the order must match North, East, South, West as BuildSeat receives
// them.
const char* const kSeatCaptions[kSeatCount] = {"NORTH", "EAST", "SOUTH", "WEST"};

QString Text(const std::string& s) {
  return QString::fromStdString(s);
}

// The suit symbol picture beside a box.
class SuitSymbol : public QWidget {
 public:
  SuitSymbol(int suit, QWidget* parent) : QWidget(parent), suit_(suit) {
    setFixedSize(kSymbolSize, kSymbolSize);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset of one pixel leaves room for the smoothed edge, which would otherwise be cut off
    // at the widget's border.
    painter.fillPath(SuitSymbolPath(suit_, QRectF(rect()).adjusted(1, 1, -1, -1)), SuitColor(suit_));
  }

 private:
  int suit_;
};

// The picture of the table in the middle: the cloth with the four seats marked.
class TablePicture : public QWidget {
 public:
  explicit TablePicture(QWidget* parent) : QWidget(parent) {
    setFixedSize(kTableSize, kTableSize);
    setObjectName(QStringLiteral("ImageTable"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline pen is 5 wide and centred on this rectangle, so it reaches 2.5 pixels outward;
    // the margin of 6 keeps it inside the widget.
    const QRectF cloth = QRectF(rect()).adjusted(6, 6, -6, -6);
    painter.setPen(QPen(QColor(0x5a, 0x3a, 0x1e), 5));
    painter.setBrush(QColor(0x1f, 0x6e, 0x3c));
    painter.drawRoundedRect(cloth, 14, 14);
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.4);
    painter.setFont(font);
    painter.setPen(QColor(0xf2, 0xf2, 0xe6));
    const QRectF inner = cloth.adjusted(10, 8, -10, -8);
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("N"));
    painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("E"));
    painter.drawText(inner, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("S"));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("W"));
    // The four card places of a trick.
    painter.setPen(QPen(QColor(0xf2, 0xf2, 0xe6, 90), 1.5));
    painter.setBrush(Qt::NoBrush);
    const QPointF c = cloth.center();
    const QSizeF card(22, 30);
    // Offsets from the cloth's centre to the centres of the cards, in the order top, right,
    // bottom, left.
    const QPointF places[] = {{0, -24}, {26, 0}, {0, 24}, {-26, 0}};
    for (const QPointF& p : places) {
      // Half the card size turns a centre into a top left corner: for the top card (0, -24)
      // becomes (-11, -39), so it ends 9 pixels above the middle.
      painter.drawRoundedRect(QRectF(c + p - QPointF(card.width() / 2, card.height() / 2), card), 3, 3);
    }
  }
};

}  // namespace

// The order of the steps matters: the builders create the labels and boxes that Render fills, and
// sizing and placement come after that so they work on the finished content.
HandEditorWindow::HandEditorWindow(QWidget* parent) : QDialog(parent), editor_(*this) {
  setObjectName(QStringLiteral("MakeForm1"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  BuildMenus(layout);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(12);
  grid->addWidget(BuildBoardInfo(), 0, 0, Qt::AlignLeft | Qt::AlignTop);
  grid->addWidget(BuildSeat(North), 0, 1, Qt::AlignHCenter | Qt::AlignBottom);
  grid->addWidget(BuildSeat(West), 1, 0, Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(new TablePicture(this), 1, 1, Qt::AlignCenter);
  grid->addWidget(BuildSeat(East), 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
  grid->addWidget(BuildSeat(South), 2, 1, Qt::AlignHCenter | Qt::AlignTop);

  next_ = new QPushButton(QStringLiteral("次のボード"), this);
  next_->setObjectName(QStringLiteral("CommandNext"));
  // As the default button, Enter in a text box moves on to the next board.
  next_->setDefault(true);
  next_->setAutoDefault(true);
  before_ = new QPushButton(QStringLiteral("前のボード"), this);
  before_->setObjectName(QStringLiteral("CommandBefore"));
  // Without this the button would become the default while it has the focus, and Enter would then
  // go back a board.
  before_->setAutoDefault(false);
  auto* buttons = new QVBoxLayout;
  buttons->addStretch();
  buttons->addWidget(next_);
  buttons->addWidget(before_);
  grid->addLayout(buttons, 2, 2, Qt::AlignRight | Qt::AlignBottom);
  layout->addLayout(grid);
  layout->setContentsMargins(16, 10, 16, 16);

  connect(next_, &QPushButton::clicked, this, &HandEditorWindow::NextBoard);
  connect(before_, &QPushButton::clicked, this, &HandEditorWindow::PreviousBoard);
  // The tab order follows the slots: North's spades first, West's clubs last.
  for (int k = 1; k < kEditorBoxes; ++k) setTabOrder(Box(k - 1), Box(k));
  // Closes the chain from the last box to the two buttons, which were created after the boxes.
  setTabOrder(Box(kEditorBoxes - 1), next_);
  setTabOrder(next_, before_);

  Render();
  adjustSize();
  PlaceOnTable(this, parent, kOffsetLeftTwips, kOffsetTopTwips);
  Box(0)->setFocus();
}

void HandEditorWindow::BuildMenus(QVBoxLayout* layout) {
  auto* bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  // Creates one menu entry, gives it an object name for lookup and connects it to a member
  // function without arguments.
  auto add = [this](QMenu* menu, const char* name, const char* caption, void (HandEditorWindow::*slot)()) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
  file->setObjectName(QStringLiteral("MnuFile"));
  add(file, "MnuFileOpen", "ファイルを開く(&O)...", &HandEditorWindow::OpenCommand);
  add(file, "MnuFileSave", "上書き保存(&S)", &HandEditorWindow::SaveCommand);
  add(file, "MnuFileSaveAs", "名前を付けて保存(&A)...", &HandEditorWindow::SaveAsCommand);
  file->addSeparator();
  add(file, "MnuFileExit", "終了(&X)", &HandEditorWindow::ExitCommand);
  QMenu* options = bar->addMenu(QStringLiteral("オプション(&O)"));
  options->setObjectName(QStringLiteral("MnuOpt"));
  detail_ = options->addAction(QStringLiteral("エラー詳細表示"));
  detail_->setObjectName(QStringLiteral("MnuOptDetail"));
  detail_->setCheckable(true);
  // The check mark goes straight to the editor; no Render follows.
  connect(detail_, &QAction::toggled, this, [this](bool on) { editor_.SetDetailErrors(on); });
  QAction* help = options->addAction(QStringLiteral("ヘルプ(&H)"));
  help->setObjectName(QStringLiteral("MnuOptHelp"));
  connect(help, &QAction::triggered, this, [this] { OpenHelp(this, HelpTopic::HandEditor); });
}

// Handles closing by the window frame. Exit may refuse, and ignoring the event then keeps the
// window open; otherwise the base class rejects the dialog, which ends in done.
void HandEditorWindow::closeEvent(QCloseEvent* event) {
  if (editor_.Exit()) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

void HandEditorWindow::done(int result) {
  // Closing the editor closes the help it may have opened.
  CloseHelp();
  QDialog::done(result);
}

// Creates the three labels empty; Render gives them their text.
QWidget* HandEditorWindow::BuildBoardInfo() {
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  // Captures the local box and column by reference, which is sound because the lambda is used only
  // within this call.
  auto label = [&](const char* name) {
    auto* l = new QLabel(box);
    l->setObjectName(QString::fromLatin1(name));
    QFont font = l->font();
    font.setBold(true);
    l->setFont(font);
    column->addWidget(l);
    return l;
  };
  labelBoard_ = label("LabelBoard");
  labelDealer_ = label("LabelDel");
  labelVul_ = label("LabelVul");
  return box;
}

// Builds one seat's caption and its four rows, and records the boxes in boxes_. It must run once
// for each of the four seats before Box or Render is used, since those entries are filled nowhere
// else.
QWidget* HandEditorWindow::BuildSeat(int seat) {
  auto* group = new QWidget(this);
  group->setObjectName(QStringLiteral("Seat%1").arg(seat));
  auto* grid = new QGridLayout(group);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  auto* caption = new QLabel(QString::fromLatin1(kSeatCaptions[seat]), group);
  caption->setObjectName(QStringLiteral("Label1_%1").arg(seat));
  QFont font = caption->font();
  font.setBold(true);
  caption->setFont(font);
  grid->addWidget(caption, 0, 0, 1, 2, Qt::AlignLeft);

  const QFont boxFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // Measured in the font the box itself uses, so a full suit of thirteen cards fits without
  // scrolling.
  const int boxWidth = QFontMetrics(boxFont).horizontalAdvance(QString::fromLatin1(kLongestText)) + 14;
  for (int row = 0; row < 4; ++row) {
    // Four boxes per seat: West (3) in row 2 gets box 14. BoxSuit decides which suit that box
    // holds.
    const int k = seat * 4 + row;
    auto* symbol = new SuitSymbol(BoxSuit(k), group);
    symbol->setObjectName(QStringLiteral("ImageSuit%1").arg(k));
    auto* text = new QLineEdit(group);
    text->setObjectName(QStringLiteral("TextN%1").arg(k));
    text->setFont(boxFont);
    text->setFixedWidth(boxWidth);
    // textEdited fires for typing but not for setText, so Render can fill the boxes without
    // sending the text back to the editor. The number k is captured by value because it changes
    // with every row.
    connect(text, &QLineEdit::textEdited, this,
            [this, k](const QString& typed) { editor_.SetBox(k, typed.toStdString()); });
    boxes_[static_cast<std::size_t>(k)] = text;
    grid->addWidget(symbol, row + 1, 0);
    grid->addWidget(text, row + 1, 1);
  }
  return group;
}

// Copies the editor's state into the widgets. It only reads from the editor, so it can be repeated
// freely after any command.
void HandEditorWindow::Render() {
  setWindowTitle(Text(editor_.Caption()));
  labelBoard_->setText(Text(editor_.BoardLabel()));
  labelDealer_->setText(Text(editor_.DealerLabel()));
  labelVul_->setText(Text(editor_.VulLabel()));
  for (int k = 0; k < kEditorBoxes; ++k) {
    const QString text = Text(editor_.Boxes()[static_cast<std::size_t>(k)]);
    // Unchanged boxes are left alone, because setText would move the cursor to the end and clear
    // the undo history.
    if (Box(k)->text() != text) Box(k)->setText(text);
  }
}

// Puts the cursor back into the first box, ready for typing the new board; PreviousBoard leaves
// the focus where it is.
void HandEditorWindow::NextBoard() {
  editor_.NextBoard();
  Render();
  Box(0)->setFocus();
}

void HandEditorWindow::PreviousBoard() {
  editor_.PreviousBoard();
  Render();
}

// Render runs whatever the outcome, as the result of OpenFile is not looked at here; the save
// commands work the same way.
void HandEditorWindow::OpenCommand() {
  editor_.OpenFile();
  Render();
}

void HandEditorWindow::SaveCommand() {
  editor_.Save();
  Render();
}

void HandEditorWindow::SaveAsCommand() {
  editor_.SaveAs();
  Render();
}

// Asks the editor first, as closeEvent does, and closes the dialog only on its consent. After a
// refusal the window stays and is drawn afresh.
void HandEditorWindow::ExitCommand() {
  if (editor_.Exit()) accept();
  Render();
}

// QDialog would reject itself on Escape; here a plain Escape goes back one board instead. Using
// click() makes the key behave like the button, including doing nothing while it is disabled.
void HandEditorWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    before_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Blocks until the user has answered, then translates the dialog's result code into the answer the
// caller expects.
MessageAnswer HandEditorWindow::ShowMessage(const Notice& notice) {
  const auto message = BuildMessageBox(notice, this);
  return AnswerOf(message->exec());
}

std::optional<std::string> HandEditorWindow::ChooseOpenFile(const HandFileDialog& dialog) {
  return RunFileDialog(dialog, false);
}

std::optional<std::string> HandEditorWindow::ChooseSaveFile(const HandFileDialog& dialog) {
  return RunFileDialog(dialog, true);
}

// Runs the chooser for opening or saving and returns the chosen path, or nullopt when the user
// cancels. Nothing is read or written here.
std::optional<std::string> HandEditorWindow::RunFileDialog(const HandFileDialog& dialog, bool save) {
  // Starts in the folder of the file being edited, or in the current directory while there is
  // none.
  const QString start =
      editor_.EditFile().empty() ? QDir::currentPath() : QFileInfo(Text(editor_.EditFile())).absolutePath();
  QFileDialog chooser(this, Text(dialog.Title), start);
  chooser.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  chooser.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The question before replacing a file is asked below, in the game's language.
  chooser.setOption(QFileDialog::DontConfirmOverwrite, true);
  chooser.setOption(QFileDialog::ReadOnly, false);
  QString selected;
  // Also fills selected with the filter to preselect, so it has to run before selectNameFilter.
  const QString filters = QtNameFilters(dialog.Filter, dialog.FilterIndex, selected);
  if (!filters.isEmpty()) {
    chooser.setNameFilter(filters);
    chooser.selectNameFilter(selected);
  }
  // Qt appends this suffix to a name typed without one, so the existence test below sees the
  // complete file name.
  if (!dialog.DefaultExt.empty()) chooser.setDefaultSuffix(Text(dialog.DefaultExt));
  // Repeats with the same chooser, and thus the same settings, until a path is accepted or the
  // user cancels.
  for (;;) {
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return std::nullopt;
    const QString path = chooser.selectedFiles().constFirst();
    // Asked only for saving, when the caller wants it and the file is already there.
    if (save && dialog.ConfirmOverwrite && QFileInfo::exists(path)) {
      const Notice question{
          dialog.Title,
          QDir::toNativeSeparators(path).toStdString() + " は既に存在します。\n上書きしますか？",
          NoticeIcon::Exclamation, NoticeButtons::YesNo};
      // Any answer but Yes returns to the chooser, so another name can be picked without starting
      // the command again.
      if (ShowMessage(question) != MessageAnswer::Yes) continue;
    }
    return path.toStdString();
  }
}

}  // namespace kelvara::gui
