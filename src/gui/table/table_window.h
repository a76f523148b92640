#pragma once
// The table window: caption "Kelvaraブリッジ", the menu bar and the green table. It draws
// the controller's display state and reports clicks and menu commands as signals; it holds
// no game logic and reads or writes no files.

#include <QMainWindow>
#include <array>
#include <map>

#include "table/display_state.h"
#include "table/table_surface.h"

class QAction;
class QMenu;

namespace kelvara::gui {

/// The menu commands of the table window, in menu order.
enum class MenuId {
  GameStart,
  GameBuiltIn,
  GameNew,
  GameExit,
  BidNSSystem,
  BidNSConvention,
  BidNSTreatment,
  BidEWSystem,
  BidEWConvention,
  BidEWTreatment,
  PlayClaim,
  PlayConcede,
  ResScore,
  ResBidHistory,
  ResPlayResult,
  ResData,
  ResAnalysis,
  ResExportPbn,
  PraUndo,
  PraHint,
  PraRebid,
  PraReplay,
  PraRedeal,
  ToolHandEditor,
  OptEnvironment,
  OptAbout,
  OptHelp,
};
inline constexpr int kMenuCommandCount = static_cast<int>(MenuId::OptHelp) + 1;

/// Control name ("MnuPraHint") and caption ("ヒント(&H)...") of a menu command.
struct MenuCommandInfo {
  MenuId id;
  const char* name;
  const char* caption;
  MenuCommand MenuView::*state;
};
/// The table of all menu commands, in menu order.
const std::array<MenuCommandInfo, kMenuCommandCount>& MenuCommands();

class TableWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit TableWindow(QWidget* parent = nullptr);

  /// Draws the display state: the table and the state of every menu command.
  void Render(const DisplayState& display);
  /// Commands that have no handler yet stay disabled whatever the display state says.
  void SetCommandAvailable(MenuId id, bool available);
  /// The action of a menu command.
  QAction* Action(MenuId id) const { return actions_.at(static_cast<std::size_t>(id)); }
  TableSurface* Surface() const { return surface_; }
  /// Places the window in the middle of its screen.
  void CentreOnScreen();

 signals:
  void MenuCommandTriggered(kelvara::gui::MenuId id);
  /// The window is closing; the receiver shuts the game down.
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void ApplyMenuState();

  TableSurface* surface_ = nullptr;
  std::array<QAction*, kMenuCommandCount> actions_{};
  std::array<bool, kMenuCommandCount> available_{};
  MenuView menuView_;
};

}  // namespace kelvara::gui
