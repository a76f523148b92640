/*
 * Ties the table window, the controller and the program's dialogs together. The constructor
 * connects the signals; a click or menu command then calls the controller or opens a dialog, and
 * in most cases Render follows to show the controller's new display state. Settings dialogs edit
 * the controller's settings in place and report back only after OK. The analysis window is made on
 * first use, kept, and moved on by Render when another board becomes the last one played.
 */
#include "table/table_app.h"

#include <QDir>
#include <QFileDialog>

#include "bidding/bid_settings.h"
#include "bidding/bid_settings_dialogs.h"
#include "editor/hand_editor_window.h"
#include "files/pbn_export.h"
#include "options/about_box.h"
#include "options/environment_dialog.h"
#include "options/help_viewer.h"
#include "scoring/result_history_form.h"
#include "scoring/score_form.h"
#include "scoring/statistics_form.h"

namespace kelvara::gui {
namespace {

// The commands enabled from the start; the double-dummy analysis waits for a scored Close Room.
constexpr MenuId kHandledCommands[] = {
    MenuId::GameStart,       MenuId::GameBuiltIn,     MenuId::GameNew,        MenuId::GameExit,
    MenuId::BidNSSystem,     MenuId::BidNSConvention, MenuId::BidNSTreatment, MenuId::BidEWSystem,
    MenuId::BidEWConvention, MenuId::BidEWTreatment,  MenuId::PlayClaim,      MenuId::PlayConcede,
    MenuId::ResScore,        MenuId::ResBidHistory,   MenuId::ResPlayResult,  MenuId::ResData,
    MenuId::OptEnvironment,  MenuId::OptAbout,        MenuId::OptHelp,        MenuId::PraUndo,
    MenuId::PraHint,         MenuId::PraRebid,        MenuId::PraReplay,      MenuId::PraRedeal,
    MenuId::ResExportPbn,    MenuId::ToolHandEditor,
};

// The windows of the "結果(&K)" menu: modal, they only read the controller's state.
void ShowResultWindow(MenuId id, const TableController& controller, QWidget* mainForm) {
  switch (id) {
    // The form is a temporary that lives until exec returns, so the window is gone once the user
    // closes it.
    case MenuId::ResScore: ScoreForm(MakeScoreTableView(controller.Scores()), mainForm).exec(); break;
    case MenuId::ResBidHistory:
      KBidForm1(MakeResultHistoryView(controller.State(), ResultAuctions), mainForm).exec();
      break;
    case MenuId::ResPlayResult:
      KBidForm1(MakeResultHistoryView(controller.State(), ResultPlays), mainForm).exec();
      break;
    // The default serves ResData, the only other command RunCommand sends here.
    default: RuikeiForm1(MakeStatisticsView(controller.GameSettings().CumStats), mainForm).exec(); break;
  }
}

constexpr const char* kTitleExportPbn = "PBN に書き出す";

}  // namespace

TableApp::TableApp(std::string appDir, std::unique_ptr<RandomSource> random, TableEngines* engines)
    : screen_(window_), random_(random ? std::move(random) : std::make_unique<ClockRandom>()) {
  // Made after screen_ and random_ because it is handed references to both. Without a random
  // source from the caller, random_ is a ClockRandom.
  controller_ = std::make_unique<TableController>(screen_, *random_, std::move(appDir), engines);
  for (MenuId id : kHandledCommands) window_.SetCommandAvailable(id, true);

  connect(&window_, &TableWindow::MenuCommandTriggered, this, &TableApp::RunCommand);
  connect(window_.Surface()->Bids(), &BidBox::ButtonClicked, this, &TableApp::BidButtonClicked);
  // Only the seat and the slot matter here; the signal's third argument is dropped.
  connect(window_.Surface(), &TableSurface::HandImageClicked, this, [this](int seat, int slot, int) {
    controller_->ClickCard(seat, slot);
    Render();
  });
  // A click on a trick card counts as a click on the table, just like one on the background below.
  connect(window_.Surface(), &TableSurface::TrickImageClicked, this, [this](int) {
    controller_->ClickTable();
    Render();
  });
  connect(window_.Surface(), &TableSurface::BackgroundClicked, this, [this] {
    controller_->ClickTable();
    Render();
  });
  // The controller is asked to stop before it is shut down, and the help is closed last. No Render
  // follows, since the window is going away.
  connect(&window_, &TableWindow::Closing, this, [this] {
    controller_->RequestStop();
    controller_->ShutDown();
    CloseHelp();
  });
}

TableApp::~TableApp() = default;

void TableApp::Start() {
  window_.CentreOnScreen();
  window_.show();
  // The window is already visible, so anything StartUp shows through screen_ appears over the
  // table. The Render after it shows the state StartUp leaves behind.
  controller_->StartUp();
  Render();
}

void TableApp::Render() {
  // The analysis follows the last board whose Close Room is scored.
  const std::optional<AnalysisBoard> analysable = LastPlayedBoard(*controller_);
  // The command is available exactly while there is a board to analyse, so it is set again at each
  // Render.
  window_.SetCommandAvailable(MenuId::ResAnalysis, analysable.has_value());
  // The board is handed over only when the analysis window is open and shows a different one, so
  // ordinary repaints leave it alone. With no board to analyse, it keeps the one it has.
  if (analysis_ != nullptr && analysis_->isVisible() && analysable && analysis_->Board() != analysable) {
    analysis_->ShowBoard(*analysable);
  }
  window_.Render(controller_->Display());
}

void TableApp::ShowAnalysis() {
  const std::optional<AnalysisBoard> board = LastPlayedBoard(*controller_);
  // Checked here as well, because ShowBoard needs a board.
  if (!board) return;
  // Created once, with the table window as its parent and owner. Reusing it keeps its cache, from
  // which ExportPbn takes the double-dummy results.
  if (analysis_ == nullptr) analysis_ = new AnalysisWindow(&window_);
  analysis_->ShowBoard(*board);
  analysis_->show();
  // The window may already be open behind others, so showing it is not enough.
  analysis_->raise();
  analysis_->activateWindow();
}

// The index counts only for levels (0 to 6) and suits (0 to 3); the other buttons send 0. For
// suits it is the button's place from the top, so 0 is spades, not a suit code.
void TableApp::BidButtonClicked(BidButton button, int index) {
  switch (button) {
    case BidButton::Level: controller_->ClickLevel(index); break;
    case BidButton::Suit: controller_->ClickSuit(index); break;
    case BidButton::NoTrump: controller_->ClickNoTrump(); break;
    case BidButton::Double: controller_->ClickDouble(); break;
    case BidButton::Redouble: controller_->ClickRedouble(); break;
    case BidButton::Pass: controller_->ClickPass(); break;
    case BidButton::Ok: controller_->ClickOk(); break;
  }
  Render();
}

void TableApp::ShowSettingsDialog(MenuId id) {
  // Commands not listed here are taken as North-South, so a new East-West command must be added to
  // this test.
  const bool eastWest =
      id == MenuId::BidEWSystem || id == MenuId::BidEWConvention || id == MenuId::BidEWTreatment;
  const int side = eastWest ? kSideEW : kSideNS;
  // A reference into the controller's own settings, not a copy: the dialog changes them directly,
  // and SettingsChanged passes on the result.
  BidSettingsBlock& block = controller_->MutableSettings().BidSettings;
  std::unique_ptr<BidSettingsDialog> dialog;
  switch (id) {
    case MenuId::BidNSSystem:
    case MenuId::BidEWSystem: dialog = std::make_unique<SystemDialog>(block, side, &window_); break;
    case MenuId::BidNSConvention:
    case MenuId::BidEWConvention: dialog = std::make_unique<ConventionsDialog>(block, side, &window_); break;
    // Serves the treatments command of both sides.
    default: dialog = std::make_unique<TreatmentsDialog>(block, side, &window_); break;
  }
  // OK has written the block: the settings file is written and the seats get the new values.
  if (dialog->exec() == QDialog::Accepted) controller_->SettingsChanged();
}

void TableApp::ShowEnvironmentDialog() {
  // OK has stored the options: the settings file is written.
  EnvironmentDialog dialog(controller_->MutableSettings(), &window_);
  if (dialog.exec() == QDialog::Accepted) controller_->SettingsChanged();
}

void TableApp::ExportPbn() {
  // While the display is marked as acting, the command does nothing and shows no message.
  if (controller_->Display().Acting) return;
  PbnExportMatch match;
  match.Record = controller_->Match();
  // The count comes first because the double-dummy lookup and the final message both use it.
  match.Boards = BoardsPlayed(match.Record, controller_->State().board.BoardNo);
  // The boards analysed in the analysis window carry their double-dummy table and par.
  if (analysis_ != nullptr)
    match.DoubleDummy = KnownDoubleDummy(analysis_->Cache(), match.Record, match.Boards);
  // With nothing to write, the user is told so before any file is chosen.
  if (match.Boards == 0) {
    screen_.ShowMessage({kTitleExportPbn, "書き出すボードがまだありません。", NoticeIcon::Information});
    return;
  }
  QFileDialog dialog(&window_, QString::fromUtf8(kTitleExportPbn),
                     QDir(QString::fromStdString(controller_->AppDir())).absolutePath(),
                     QStringLiteral("PBN File (*.pbn);;All Files (*)"));
  dialog.setObjectName(QStringLiteral("PbnSaveDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // A name typed without an extension gets one: "match" is saved as "match.pbn".
  dialog.setDefaultSuffix(QStringLiteral("pbn"));
  dialog.selectFile(QStringLiteral("match.pbn"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::string path = dialog.selectedFiles().front().toStdString();
  const DataFileResult written = WritePbnFile(path, PbnExportText({match}, LocalDateTime()));
  // A failed write ends here, with a message only if the result carries one, so the success
  // message below appears only after a complete write.
  if (!written.ok()) {
    if (written.notice) screen_.ShowMessage(*written.notice);
    return;
  }
  screen_.ShowMessage({kTitleExportPbn,
                       path + "に" + std::to_string(match.Boards) + "ボードを書き出しました。",
                       NoticeIcon::Information});
}

// Cases that end in break reach the Render at the bottom; those that return skip it.
void TableApp::RunCommand(MenuId id) {
  switch (id) {
    case MenuId::GameStart: controller_->ResumeMatch(); break;
    case MenuId::GameBuiltIn: controller_->StartBuiltInMatch(); break;
    case MenuId::GameNew: controller_->StartNewMatch(); break;
    // Returns without a Render because the window is closing.
    case MenuId::GameExit: window_.close(); return;
    case MenuId::BidNSSystem:
    case MenuId::BidNSConvention:
    case MenuId::BidNSTreatment:
    case MenuId::BidEWSystem:
    case MenuId::BidEWConvention:
    case MenuId::BidEWTreatment: ShowSettingsDialog(id); break;
    case MenuId::PlayClaim: controller_->Claim(); break;
    case MenuId::PlayConcede: controller_->Concede(); break;
    case MenuId::ResScore:
    case MenuId::ResBidHistory:
    case MenuId::ResPlayResult:
    // These windows are modal, so the Render below runs only after the user has closed them.
    case MenuId::ResData: ShowResultWindow(id, *controller_, &window_); break;
    case MenuId::OptEnvironment: ShowEnvironmentDialog(); break;
    case MenuId::OptAbout: ShowAboutBox(&window_); return;
    case MenuId::OptHelp: OpenHelp(&window_, HelpTopic::Contents); return;
    case MenuId::PraUndo: controller_->Undo(); break;
    case MenuId::PraHint: controller_->Hint(); break;
    case MenuId::PraRebid: controller_->Rebid(); break;
    case MenuId::PraReplay: controller_->Replay(); break;
    case MenuId::PraRedeal: controller_->Redeal(); break;
    case MenuId::ResAnalysis: ShowAnalysis(); return;
    case MenuId::ResExportPbn: ExportPbn(); break;
    // The braces are required: without them, the jump to the default label would cross the
    // editor's initialisation. They also end the editor's life before the Render.
    case MenuId::ToolHandEditor: {
      HandEditorWindow editor(&window_);
      editor.exec();
      break;
    }
    // A command without a case does nothing, not even a repaint.
    default: return;
  }
  Render();
}

}  // namespace kelvara::gui
