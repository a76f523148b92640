/*
 * Builds the main window from two static tables and keeps its menu actions in step with the game.
 * A MenuId doubles as the index into the command table, the action array and the availability
 * array, so these must stay in the same order. Menu state comes from two sides, the display state
 * given to Render and the flags set by SetCommandAvailable; both are stored, and ApplyMenuState
 * combines them. BuildMenus has to run before the first ApplyMenuState because it fills the action
 * pointers. A chosen command leaves as the MenuCommandTriggered signal carrying its id.
 */
#include "table/table_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <utility>
#include <vector>

#include "app_info.h"

namespace kelvara::gui {

// Rows must follow the MenuId order, because BuildMenus indexes this table by id: GameNew has
// value 2 and so must be the third row. A surplus row fails to compile, but a forgotten one leaves
// a zeroed last row with null strings and a null member pointer.
const std::array<MenuCommandInfo, kMenuCommandCount>& MenuCommands() {
  static const std::array<MenuCommandInfo, kMenuCommandCount> commands{{
      {MenuId::GameStart, "MnuGameStart", "開始(&S)", &MenuView::MnuGameStart},
      {MenuId::GameBuiltIn, "MnuGameBuiltIn", "組み込みハンドで開始(&K)...", &MenuView::MnuGameBuiltIn},
      {MenuId::GameNew, "MnuGameNew", "新規開始(&N)", &MenuView::MnuGameNew},
      {MenuId::GameExit, "MnuGameExit", "終了(&X)", &MenuView::MnuGameExit},
      {MenuId::BidNSSystem, "MnuBidNSSystem", "システム(&S)...", &MenuView::MnuBidNSSystem},
      {MenuId::BidNSConvention, "MnuBidNSConvention", "コンベンション(&C)...", &MenuView::MnuBidNSConvention},
      {MenuId::BidNSTreatment, "MnuBidNSTreatment", "トリートメント(&T)...", &MenuView::MnuBidNSTreatment},
      {MenuId::BidEWSystem, "MnuBidEWSystem", "システム(&S)...", &MenuView::MnuBidEWSystem},
      {MenuId::BidEWConvention, "MnuBidEWConvention", "コンベンション(&C)...", &MenuView::MnuBidEWConvention},
      {MenuId::BidEWTreatment, "MnuBidEWTreatment", "トリートメント(&T)...", &MenuView::MnuBidEWTreatment},
      {MenuId::PlayClaim, "MnuPlayClaim", "クレイム(&C)...", &MenuView::MnuPlayClaim},
      {MenuId::PlayConcede, "MnuPlayConcede", "コンシード(&K)...", &MenuView::MnuPlayConcede},
      {MenuId::ResScore, "MnuResScore", "スコア (&S)...", &MenuView::MnuResScore},
      {MenuId::ResBidHistory, "MnuResBidHistory", "ビット履歴(&B)...", &MenuView::MnuResBidHistory},
      {MenuId::ResPlayResult, "MnuResPlayResult", "プレイ結果(&P)...", &MenuView::MnuResPlayResult},
      {MenuId::ResData, "MnuResData", "データ(&D)...", &MenuView::MnuResData},
      {MenuId::ResAnalysis, "MnuResAnalysis", "ダブルダミー解析(&A)...", &MenuView::MnuResAnalysis},
      {MenuId::ResExportPbn, "MnuResExportPbn", "PBN に書き出す(&E)...", &MenuView::MnuResExportPbn},
      {MenuId::PraUndo, "MnuPraUndo", "アンドゥ(&U)", &MenuView::MnuPraUndo},
      {MenuId::PraHint, "MnuPraHint", "ヒント(&H)...", &MenuView::MnuPraHint},
      {MenuId::PraRebid, "MnuPraRebid", "リビット(&B)...", &MenuView::MnuPraRebid},
      {MenuId::PraReplay, "MnuPraReplay", "リプレイ(&P)...", &MenuView::MnuPraReplay},
      {MenuId::PraRedeal, "MnuPraRedeal", "リディール(&D)...", &MenuView::MnuPraRedeal},
      {MenuId::ToolHandEditor, "MnuToolHandEditor", "組み込みハンド作成(&M)...",
       &MenuView::MnuToolHandEditor},
      {MenuId::OptEnvironment, "MnuOptEnvironment", "環境(&E)...", &MenuView::MnuOptEnvironment},
      {MenuId::OptAbout, "MnuOptAbout", "バージョン情報...", &MenuView::MnuOptAbout},
      {MenuId::OptHelp, "MnuOptHelp", "ヘルプ(&H)", &MenuView::MnuOptHelp},
  }};
  return commands;
}

namespace {

// One entry of a menu: a command, a submenu of commands, or a separator.
struct MenuEntry {
  enum class Kind { Command, Submenu, Separator };
  Kind kind = Kind::Command;
  // Read only for a Command; the Submenu and Separator builders put GameStart here as a filler.
  MenuId id = MenuId::GameStart;
  const char* title = nullptr;
  std::vector<MenuId> items{};
};

MenuEntry Cmd(MenuId id) {
  return {MenuEntry::Kind::Command, id, nullptr, {}};
}
// Items are plain ids, so a submenu cannot hold separators or further submenus.
MenuEntry Sub(const char* title, std::vector<MenuId> items) {
  return {MenuEntry::Kind::Submenu, MenuId::GameStart, title, std::move(items)};
}
MenuEntry Separator() {
  return {MenuEntry::Kind::Separator, MenuId::GameStart, nullptr, {}};
}

// The name becomes the QMenu's object name; the title is UTF-8 text in which & marks the shortcut
// letter.
struct MenuDef {
  const char* name;
  const char* title;
  std::vector<MenuEntry> entries;
};

}  // namespace

TableWindow::TableWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QString::fromUtf8(kCaption));
  surface_ = new TableSurface(this);
  setCentralWidget(surface_);
  // Every command starts disabled until SetCommandAvailable switches it on.
  available_.fill(false);
  BuildMenus();
  ApplyMenuState();
  // Opens at the table's standard size; the table follows when the window is resized or
  // maximised.
  resize(sizeHint());
}

// Each MenuId has to be placed here exactly once. ApplyMenuState dereferences every slot of
// actions_, so a missing command would be a null pointer, and a command placed twice would leave
// its first action without updates.
void TableWindow::BuildMenus() {
  using enum MenuId;
  const std::vector<MenuDef> menus{
      {"MnuGame", "ゲーム(&G)", {Cmd(GameStart), Cmd(GameBuiltIn), Cmd(GameNew), Separator(), Cmd(GameExit)}},
      {"MnuBid",
       "ビット(&B)",
       {Sub("N-S 設定", {BidNSSystem, BidNSConvention, BidNSTreatment}),
        Sub("E-W 設定", {BidEWSystem, BidEWConvention, BidEWTreatment})}},
      {"MnuPlay", "プレイ(&P)", {Cmd(PlayClaim), Cmd(PlayConcede)}},
      {"MnuRes",
       "結果(&K)",
       {Cmd(ResScore), Cmd(ResBidHistory), Cmd(ResPlayResult), Cmd(ResData), Cmd(ResAnalysis),
        Cmd(ResExportPbn)}},
      {"MnuPra", "練習(&L)", {Cmd(PraUndo), Cmd(PraHint), Cmd(PraRebid), Cmd(PraReplay), Cmd(PraRedeal)}},
      {"MnuTool", "ツール(&T)", {Cmd(ToolHandEditor)}},
      {"MnuOpt", "オプション(&O)", {Cmd(OptEnvironment), Cmd(OptAbout), Cmd(OptHelp)}},
  };
  auto addCommand = [this](QMenu* menu, MenuId id) {
    const MenuCommandInfo& info = MenuCommands()[static_cast<std::size_t>(id)];
    QAction* action = menu->addAction(QString::fromUtf8(info.caption));
    action->setObjectName(QString::fromLatin1(info.name));
    // The id is captured by value because the handler outlives this function's loops and tables.
    connect(action, &QAction::triggered, this, [this, id] { emit MenuCommandTriggered(id); });
    actions_[static_cast<std::size_t>(id)] = action;
  };
  for (const MenuDef& def : menus) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(def.title));
    menu->setObjectName(QString::fromLatin1(def.name));
    for (const MenuEntry& entry : def.entries) {
      switch (entry.kind) {
        case MenuEntry::Kind::Command: addCommand(menu, entry.id); break;
        case MenuEntry::Kind::Separator: menu->addSeparator(); break;
        case MenuEntry::Kind::Submenu: {
          QMenu* sub = menu->addMenu(QString::fromUtf8(entry.title));
          for (MenuId id : entry.items) addCommand(sub, id);
          break;
        }
      }
    }
  }
}

// The menu part is copied so that a later SetCommandAvailable can recompute the actions without a
// new display state.
void TableWindow::Render(const DisplayState& display) {
  menuView_ = display.Menu;
  ApplyMenuState();
  surface_->Render(display);
}

void TableWindow::SetCommandAvailable(MenuId id, bool available) {
  available_[static_cast<std::size_t>(id)] = available;
  ApplyMenuState();
}

// Visibility follows the display state alone, while enabling needs both sides: Enabled true with
// available_ false still gives a greyed entry.
void TableWindow::ApplyMenuState() {
  for (const MenuCommandInfo& info : MenuCommands()) {
    const auto index = static_cast<std::size_t>(info.id);
    const MenuCommand& state = menuView_.*(info.state);
    QAction* action = actions_[index];
    action->setVisible(state.Visible);
    action->setEnabled(state.Enabled && available_[index]);
    // A check mark shows only on a checkable action, so this comes before setChecked. Commands
    // that are not checked become plain entries again.
    action->setCheckable(state.Checked);
    action->setChecked(state.Checked);
  }
}

void TableWindow::CentreOnScreen() {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The standard size, or smaller on a screen too small for it.
  resize(sizeHint().boundedTo(screen->availableGeometry().size()));
  // Read after the resize so that it has the new size. The frame includes the title bar and
  // borders, and move() also places the frame's corner: a 1000x800 frame on a 1920x1040 area at
  // the origin goes to (460, 120).
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

// Directly connected receivers finish their work before the event is accepted. They have no way to
// refuse the close.
void TableWindow::closeEvent(QCloseEvent* event) {
  emit Closing();
  event->accept();
}

}  // namespace kelvara::gui
