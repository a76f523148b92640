// The table window joined to the real table controller: menu commands, bid box clicks and
// card clicks reach the game, and the settings dialogs write the settings file.
#include "table/table_app.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "bidding/bid_settings.h"
#include "files/settings_file.h"
#include "gui_test_helpers.h"
#include "play/play_engine.h"
#include "table/table_engines.h"
#include "table/table_texts.h"

using namespace kelvara;
using namespace kelvara::gui;
using namespace kelvara::gui::testing;

namespace {

// The computer passes with every seat; the cards come from the game's play engine.
class PassingEngines : public StandardEngines {
 public:
  // The standard engine still works out a call, but its answer is dropped for Pass. The auction
  // therefore depends on South's calls alone: a single 1S from South becomes the contract.
  i16 ChooseCall(const GameState& state, int seat) override {
    StandardEngines::ChooseCall(state, seat);
    return Pass;
  }
};

// A running program in a temporary directory of its own, so tests share no settings or saved
// games. The member order matters: the app holds a plain pointer to the engines and works in the
// directory, and members are destroyed in reverse, so the app goes first.
struct Table {
  QTemporaryDir dir;
  PassingEngines engines;
  std::unique_ptr<TableApp> app;

  // The random source has a fixed seed, so the deals do not change from run to run. Start shows
  // the window and leaves a settings file in the directory.
  Table() {
    app = std::make_unique<TableApp>(dir.path().toStdString(), std::make_unique<SeededRandom>(11), &engines);
    app->Start();
  }
  const DisplayState& Display() { return app->Controller().Display(); }
  QString Label(const char* name) {
    auto* label = app->Window().findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<none>");
  }
  // A failed check here records the failure but returns only from Press; the calling test goes on
  // to its next line.
  void Press(const char* button) {
    auto* b = app->Window().findChild<QPushButton*>(button);
    QVERIFY2(b != nullptr, button);
    QVERIFY2(b->isVisible(), button);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  QString Path(const char* name) const { return dir.filePath(name); }
  TableController& Controller() { return app->Controller(); }
  QAction* Action(MenuId id) { return app->Window().Action(id); }

  // Answers the play's waits (the click after a trick, the user's lowest legal card)
  // until TrickNo reaches `trick`.
  void PlayUntilTrick(int trick) {
    // Each pass plays one card or makes one click. A trick takes two cards from North and South
    // and one click, so thirteen tricks need 39 passes; the limit of 200 only stops a game that no
    // longer advances.
    for (int guard = 0; guard < 200 && Controller().State().play.TrickNo < trick; ++guard) {
      const i16 st = Display().TableState;
      if (st == TableWaitTrick) {
        Controller().ClickTable();
        continue;
      }
      QVERIFY(st == TableWaitNorth || st == TableWaitSouth);
      const int seat = st == TableWaitNorth ? North : South;
      // ClickCard wants a position in the row, not a card, so the chosen card's code is looked up
      // among the cards displayed. Slots 0 to 11 are compared, and slot 12 is what remains, which
      // keeps the index in range.
      const i16 code = CodeOfCard(FallbackCard(Controller().State(), seat, kNoCard));
      const auto& row = seat == North ? Display().Hands.NorthCards : Display().Hands.SouthCards;
      int slot = 0;
      while (slot < 12 && row[static_cast<std::size_t>(slot)] != code) ++slot;
      Controller().ClickCard(seat, slot);
    }
  }
};

// Only North and South are covered: a seat other than North reads South's row. The slot must be 0
// to 12. Callers take a code of 0 or less as no card there.
int CardOfSlot(const DisplayState& d, int seat, int slot) {
  return seat == North ? d.Hands.NorthCards[static_cast<std::size_t>(slot)]
                       : d.Hands.SouthCards[static_cast<std::size_t>(slot)];
}

}  // namespace

// Each test builds its own Table and, where a match is started, a MessageAnswerer before the
// command that asks the first question. North deals board 1 and the computer passes for North and
// East, so every new match stops at South's call. From there a test passes the board out, or bids
// 1S, clicks the table to start the play and follows West's lead.
class TableAppTest : public QObject {
  Q_OBJECT
 private slots:
  void startUpShowsAnEmptyTableWithTheGameCommands() {
    Table table;
    QVERIFY(table.app->Window().isVisible());
    // The file is there straight after the start, before a dialog has been opened.
    QVERIFY(QFile::exists(table.Path("Bridge1.dat")));
    TableWindow& window = table.app->Window();
    QVERIFY(window.Action(MenuId::GameStart)->isEnabled());
    QVERIFY(window.Action(MenuId::GameNew)->isEnabled());
    QVERIFY(window.Action(MenuId::BidNSConvention)->isEnabled());
    // The system command is hidden altogether, while the claim command below is shown or not but
    // in any case disabled.
    QVERIFY(!window.Action(MenuId::BidNSSystem)->isVisible());
    QVERIFY(!window.Action(MenuId::PlayClaim)->isEnabled());
    // The result windows and the hand editor are there from the start.
    QVERIFY(window.Action(MenuId::ResScore)->isEnabled());
    QVERIFY(window.Action(MenuId::ToolHandEditor)->isEnabled());
    QVERIFY(!window.Surface()->Bids()->isVisible());
  }

  void passedOutBoardsGoOnToTheNextBoard() {
    Table table;
    // The answerer must exist before the command is triggered: a new match opens a question, and
    // trigger would otherwise wait on it. It also answers the score messages later in the test.
    MessageAnswerer answers;
    table.app->Window().Action(MenuId::GameNew)->trigger();
    // Board 1, dealer North: North and East have passed, South is to call.
    QCOMPARE(table.Display().TableState, i16{TableWaitCall});
    QCOMPARE(table.Label("Panel3DBoard"), QString("Board :1"));
    QCOMPARE(table.Label("Panel3DBidN_1"), QString("Pass"));
    QCOMPARE(table.Label("Panel3DBidE_1"), QString("Pass"));
    QVERIFY(table.app->Window().Surface()->Bids()->isVisible());
    SaveShot(&table.app->Window(), "app_auction");

    // A bid button only selects and announces the call. The OK button enters it, after which the
    // computer's seats move on.
    table.Press("Command3DPA");
    QCOMPARE(table.Label("Panel3DMessage"), QString::fromUtf8("サウスのビットはPASSです。"));
    table.Press("Command3DOK");
    // West passes too: both rooms pass the board out and board 2 waits for South's call.
    const QStringList expected{
        QString::fromUtf8("ブリッジ: 新規にゲームを開始します。今までのデータがある場合、クリアされます。"),
        QString::fromUtf8("得点: パスアウト。得点なし"),
        QString::fromUtf8("得点: パスアウト。得点なし\n獲得 IMP なし。"),
    };
    // Each entry is the title, a colon and the text. One Pass from South produces both score
    // messages, because the other room is played without the user; only the second message speaks
    // of IMPs.
    QCOMPARE(answers.Seen(), expected);
    QCOMPARE(table.Label("Panel3DBoard"), QString("Board :2"));
    // The deal has passed from North to East, so on this board only East calls before South.
    QCOMPARE(table.Label("Panel3DDe"), QString("Dealer:East"));
    QCOMPARE(table.Display().TableState, i16{TableWaitCall});
    QVERIFY(QFile::exists(table.Path("Bridge1.sav")));
  }

  void incompleteCallIsRefusedWithAMessage() {
    Table table;
    MessageAnswerer answers;
    table.app->Window().Action(MenuId::GameNew)->trigger();
    // No-trump without a level is not yet a call, so OK has to refuse it.
    table.Press("Command3DNT");
    table.Press("Command3DOK");
    // The refusal is the last entry because the new-match question came before it.
    QCOMPARE(answers.Seen().last(), QString::fromUtf8("エラー: 正しく、入力してください。"));
    QCOMPARE(table.Display().TableState, i16{TableWaitCall});
    QCOMPARE(table.Label("Panel3DMessage"), QString::fromUtf8("ビットを入力してください。"));
  }

  void southsContractIsPlayedWithCardClicks() {
    Table table;
    MessageAnswerer answers;
    table.app->Window().Action(MenuId::GameNew)->trigger();
    // Level buttons count from 0, so N0 is level one; S0 is spades. Together they give the 1SPADE
    // in the message.
    table.Press("Command3DN0");
    table.Press("Command3DS0");
    QCOMPARE(table.Label("Panel3DMessage"), QString::fromUtf8("サウスのビットは 1SPADEです。"));
    QVERIFY(table.app->Window().Surface()->Bids()->SuitButton(0)->isChecked());
    table.Press("Command3DOK");
    QCOMPARE(table.Label("Panel3DBidS_1"), QString("1S"));
    // West, North and East pass after 1S, so one OK ends the auction. The play does not begin by
    // itself: the table waits for a click first.
    QCOMPARE(table.Display().TableState, i16{TableWaitPlay});
    QCOMPARE(table.Label("Panel3DMessage"), QString::fromUtf8("コントラクトはSouthの1Sです。"));

    TableSurface* surface = table.app->Window().Surface();
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, 200));  // the table starts the play
    QCOMPARE(table.Label("Panel3DContract"), QString("Contract:1S"));
    // The panel that named the dealer during the auction now names the declarer.
    QCOMPARE(table.Label("Panel3DDe"), QString("Declarer:South"));
    QVERIFY(!surface->Bids()->isVisible());
    // West has led; the user plays North's and South's cards until the trick is complete.
    for (int turn = 0; turn < 2 && table.Display().TableState != TableWaitTrick; ++turn) {
      // West leads and the computer plays East, so the user owes two of the trick's four cards,
      // one from North and one from South.
      const i16 state = table.Display().TableState;
      QVERIFY(state == TableWaitNorth || state == TableWaitSouth);
      const int seat = state == TableWaitNorth ? North : South;
      const int led = table.Display().TrickArea.Cards[West];
      QVERIFY(led > 0);
      // The first card of the suit led, else the first card of the row.
      int slot = 0;
      // Following suit is required when the hand can. If a heart is led and slot 4 holds the first
      // heart, slot 4 is taken; with no heart, slot 0 stays chosen, and it still holds a card
      // since this is the first trick.
      for (int s = 0; s < 13; ++s) {
        const int code = CardOfSlot(table.Display(), seat, s);
        if (code > 0 && DecodeCard(code).CardSuit == DecodeCard(led).CardSuit) {
          slot = s;
          break;
        }
      }
      const int card = CardOfSlot(table.Display(), seat, slot);
      const QRect rect = surface->HandImageRect({seat, slot, 0});
      // The cards of a row overlap, each covered on its right by the next, so the click lands 4
      // pixels inside the left edge, where the card shows.
      QTest::mouseClick(surface, Qt::LeftButton, {}, rect.topLeft() + QPoint(4, 40));
      // Comparing the card itself shows that the click reached the intended slot and not its
      // neighbour.
      QCOMPARE(int(table.Display().TrickArea.Cards[static_cast<std::size_t>(seat)]), card);
    }
    QCOMPARE(table.Display().TableState, i16{TableWaitTrick});
    QVERIFY(table.Label("Panel3DMessage").endsWith(QString::fromUtf8("の勝ちです。")));
    SaveShot(&table.app->Window(), "app_trick");
    // Which side wins depends on the cards, so the test asks only that exactly one of the two
    // panels has counted a trick.
    const int tricks = table.Display().Panel3DNS.Caption == "N-S:   1" ? 1 : 0;
    QCOMPARE(tricks + (table.Display().Panel3DEW.Caption == "E-W:   1" ? 1 : 0), 1);
    // A click on the trick area starts the next trick.
    QTest::mouseClick(surface, Qt::LeftButton, {}, surface->TrickImageRect(West).center());
    QVERIFY(table.Display().TableState != TableWaitTrick);
    // Neither the bidding nor the cards played raised a message box of their own.
    QVERIFY(answers.Seen().size() == 1);  // only the new-match question so far
  }

  // The table shown 1.7 and 0.8 times its size: the bid box and the cards answer where they
  // are drawn, and the game gets the card clicked.
  void aScaledTablePlaysTheCardClicked_data() {
    QTest::addColumn<double>("factor");
    QTest::newRow("1.7") << 1.7;
    QTest::newRow("0.8") << 0.8;
  }
  void aScaledTablePlaysTheCardClicked() {
    QFETCH(double, factor);
    Table table;
    MessageAnswerer answers;
    TableWindow& window = table.app->Window();
    // The scale is set before the match begins, so the bid box and the cards are both used at the
    // new size.
    ShowWithTableSize(window, TableSizeAt(factor));
    window.Action(MenuId::GameNew)->trigger();
    BidBox* box = window.Surface()->Bids();
    // The click goes to the top-level window, with the button's centre converted to window
    // coordinates. Qt must then find the widget under the point itself, which a click sent
    // straight to the button would not test.
    auto press = [&window](QWidget* button) {
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                        button->mapTo(&window, button->rect().center()));
    };
    press(box->LevelButton(0));
    press(box->SuitButton(0));
    QCOMPARE(table.Label("Panel3DMessage"), QString::fromUtf8("サウスのビットは 1SPADEです。"));
    press(box->OkButton());
    QCOMPARE(table.Display().TableState, i16{TableWaitPlay});
    TableSurface* surface = window.Surface();
    // The point is taken from the surface's current height, so it stays on the table at either
    // factor.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      surface->mapTo(&window, QPoint(4, surface->height() / 2)));
    QVERIFY(table.Display().TableState == TableWaitNorth || table.Display().TableState == TableWaitSouth);

    // The user's seat: a card of the suit led if it holds one, the first card otherwise,
    // clicked in the middle of the strip of it that shows.
    const i16 state = table.Display().TableState;
    const int seat = state == TableWaitNorth ? North : South;
    const int ledSuit = DecodeCard(table.Display().TrickArea.Cards[West]).CardSuit;
    int slot = 0;
    for (int s = 0; s < 13; ++s) {
      const int code = CardOfSlot(table.Display(), seat, s);
      if (code > 0 && DecodeCard(code).CardSuit == ledSuit) {
        slot = s;
        break;
      }
    }
    const int card = CardOfSlot(table.Display(), seat, slot);
    const QRect rect = surface->HandImageRect({seat, slot, 0});
    // A card shows only as far as the left edge of the next one; slot 12 has nothing over it and
    // shows up to its own right edge. With left edges at 100 and 120, the click falls at x = 110.
    const int stripRight = slot < 12 ? surface->HandImageRect({seat, slot + 1, 0}).left() : rect.right();
    const QPoint strip((rect.left() + stripRight) / 2, rect.center().y());
    // The picture is checked at the very point clicked next, which ties what is drawn to what
    // answers. A grabbed image holds device pixels, so the point is scaled: at a ratio of 2, (110,
    // 50) is read at (220, 100).
    const QImage drawn = surface->grab().toImage();
    const QRgb under = drawn.pixel(strip * drawn.devicePixelRatio());
    // The table's green has a strong green part and almost no red, while a light card face is high
    // in both.
    QVERIFY(!(qGreen(under) > 80 && qRed(under) < 30));  // a card, not the table
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, surface->mapTo(&window, strip));
    QCOMPARE(int(table.Display().TrickArea.Cards[static_cast<std::size_t>(seat)]), card);
    SaveShot(&window, QString("app_scaled_%1").arg(factor));
  }

  void treatmentsDialogWritesTheSettingsFile() {
    Table table;
    // Armed first, because trigger returns only after the dialog has closed.
    WhenModalOpens([](QWidget* modal) {
      modal->findChild<QRadioButton*>("Option1NTL")->click();
      modal->findChild<QPushButton*>("OKButton")->click();
    });
    table.app->Window().Action(MenuId::BidEWTreatment)->trigger();
    // The dialog was opened for East-West, so that side's range changes to 1 and the North-South
    // value must stay 0.
    QCOMPARE(BlockItem(table.app->Controller().GameSettings().BidSettings, bid_block::kOneNTRange, kSideEW),
             i16{1});
    QCOMPARE(BlockItem(table.app->Controller().GameSettings().BidSettings, bid_block::kOneNTRange, kSideNS),
             i16{0});
    Settings onDisk{};
    // Reading into a separate object shows that the change reached the file and not just the
    // settings in memory.
    QVERIFY(ReadSettings(table.dir.path().toStdString(), onDisk, IfMissing::Leave).ok());
    QCOMPARE(onDisk.BidSettings, table.app->Controller().GameSettings().BidSettings);

    // Cancel leaves the settings and the file as they were.
    QFile file(table.Path("Bridge1.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // With the file gone, a write caused by Cancel would create it again, so its absence
    // afterwards proves that nothing was written.
    QVERIFY(file.remove());
    WhenModalOpens([](QWidget* modal) {
      // The box is changed before Cancel, so there is an edit for the dialog to discard.
      modal->findChild<QCheckBox*>("CheckWeak2")->click();
      modal->findChild<QPushButton*>("CancelButton")->click();
    });
    table.app->Window().Action(MenuId::BidNSConvention)->trigger();
    QVERIFY(!QFile::exists(table.Path("Bridge1.dat")));
    QCOMPARE(BlockItem(table.app->Controller().GameSettings().BidSettings, bid_block::kWeak2, kSideNS),
             i16{0});
    QVERIFY(!before.isEmpty());
  }

  void hintShowsSouthsCallInAMessageBox() {
    Table table;
    MessageAnswerer answers;
    QVERIFY(!table.Action(MenuId::PraHint)->isEnabled());
    table.Action(MenuId::GameNew)->trigger();
    QCOMPARE(table.Display().TableState, i16{TableWaitCall});
    // During the auction the hint, rebid and redeal commands are available, while undo and replay
    // stay disabled because no play has begun.
    QVERIFY(table.Action(MenuId::PraHint)->isEnabled());
    QVERIFY(table.Action(MenuId::PraRebid)->isEnabled());
    QVERIFY(table.Action(MenuId::PraRedeal)->isEnabled());
    QVERIFY(!table.Action(MenuId::PraUndo)->isEnabled());
    QVERIFY(!table.Action(MenuId::PraReplay)->isEnabled());

    // Taken before the hint so that the count afterwards can show the auction did not move.
    const i16 calls = table.Controller().State().auction.CallCount;
    table.Action(MenuId::PraHint)->trigger();
    QCOMPARE(answers.Seen().last(), QString::fromUtf8("ヒント: PASS"));
    // The hint made no call: South is still to call.
    QCOMPARE(table.Display().TableState, i16{TableWaitCall});
    QCOMPARE(table.Controller().State().auction.CallCount, calls);
  }

  void undoAndReplayFollowThePlayAndRebidStartsTheBoardAgain() {
    Table table;
    MessageAnswerer answers;
    table.Action(MenuId::GameNew)->trigger();
    // These calls go straight to the controller, since the bid box has a test of its own. Level 0
    // and suit 0 make 1S.
    table.Controller().ClickLevel(0);
    table.Controller().ClickSuit(0);
    table.Controller().ClickOk();  // 1S by South; the others pass
    QCOMPARE(table.Display().TableState, i16{TableWaitPlay});
    QVERIFY(!table.Action(MenuId::PraUndo)->isEnabled());
    // The contract alone does not enable undo and replay; the click that starts the play does.
    table.Controller().ClickTable();
    QVERIFY(table.Action(MenuId::PraUndo)->isEnabled());
    QVERIFY(table.Action(MenuId::PraReplay)->isEnabled());

    table.PlayUntilTrick(5);
    QCOMPARE(table.Display().TableState, i16{TableWaitTrick});
    table.Action(MenuId::PraUndo)->trigger();
    // Undo takes TrickNo from 5 back to 3.
    QCOMPARE(int(table.Controller().State().play.TrickNo), 3);
    const PlayState& play = table.Controller().State().play;
    // The tricks won must go back together with TrickNo. The sum is compared because the split
    // between the sides depends on the cards played.
    QCOMPARE(play.TricksNS + play.TricksEW, 3);
    // The panels must be redrawn from the reduced counts, not left at what they showed before the
    // undo.
    QCOMPARE(table.Display().Panel3DNS.Caption, TricksPanelText(true, play.TricksNS));
    QCOMPARE(table.Display().Panel3DEW.Caption, TricksPanelText(false, play.TricksEW));

    table.Action(MenuId::PraRebid)->trigger();  // answered Yes
    QCOMPARE(answers.Seen().last(), QString::fromUtf8("リビット: ビットを再度行います。"));
    QCOMPARE(table.Display().TableState, i16{TableWaitCall});
    // The auction starts again on the same board, so the number stays 1, and undo and replay are
    // disabled once more.
    QCOMPARE(table.Display().Panel3DBoard.Caption, std::string("Board :1"));
    QVERIFY(!table.Action(MenuId::PraUndo)->isEnabled());
    QVERIFY(!table.Action(MenuId::PraReplay)->isEnabled());
  }

  void exitClosesTheWindowAndWritesTheSettings() {
    Table table;
    // Starting the program already wrote this file. It is removed so that finding it at the end
    // can only come from the exit.
    QVERIFY(QFile::remove(table.Path("Bridge1.dat")));
    table.app->Window().Action(MenuId::GameExit)->trigger();
    QVERIFY(!table.app->Window().isVisible());
    QVERIFY(QFile::exists(table.Path("Bridge1.dat")));
  }
};

QTEST_MAIN(TableAppTest)
#include "table_app_test.moc"
