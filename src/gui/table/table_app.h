#pragma once
// The table window joined to the table controller: clicks and menu commands go to the
// controller, which answers through the Qt screen; the bidding settings dialogs edit the
// controller's settings record. Commands that have no handler yet stay disabled.

#include <QObject>
#include <memory>
#include <string>

#include "model/random_source.h"
#include "scoring/analysis_window.h"
#include "table/qt_screen.h"
#include "table/table_controller.h"
#include "table/table_window.h"

namespace kelvara::gui {

class TableApp : public QObject {
  Q_OBJECT
 public:
  /// A table whose game files live in `appDir`, dealt from `random` (the clock when null).
  explicit TableApp(std::string appDir, std::unique_ptr<RandomSource> random = nullptr,
                    TableEngines* engines = nullptr);
  ~TableApp() override;

  /// Centres and shows the window, then runs the controller's start-up.
  void Start();

  TableWindow& Window() { return window_; }
  TableController& Controller() { return *controller_; }

  /// Runs a menu command as if chosen from the menu.
  void RunCommand(MenuId id);

 private:
  void BidButtonClicked(BidButton button, int index);
  void ShowSettingsDialog(MenuId id);
  void ShowEnvironmentDialog();
  /// "PBN に書き出す(&E)...": the boards of the match played so far, as a PBN file the
  /// user names in a save dialog.
  void ExportPbn();
  void Render();
  void ShowAnalysis();

  TableWindow window_;
  QtScreen screen_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<TableController> controller_;
  AnalysisWindow* analysis_ = nullptr;  // made on first use, owned by the window
};

}  // namespace kelvara::gui
