#pragma once
// Everything the table window shows, as plain data. The table controller keeps one
// DisplayState up to date and hands it to the screen on every repaint; the window draws
// it and forwards clicks and menu commands back to the controller. Controls keep the
// names of the window (Panel3DBidN, Command3DOK, MnuPraHint, ...).

#include <array>
#include <string>

#include "model/encodings.h"

namespace kelvara {

/// What the table waits for (`TableState`).
enum TableStateValue : i16 {
  TableIdle = 0,        // nothing: the computer is acting or a board is being set up
  TableWaitCall = 1,    // South's call through the bid box
  TableWaitPlay = 2,    // a click (OK, table, trick area or any card) that starts the play
  TableWaitNorth = 10,  // the user's card from North
  TableWaitSouth = 12,  // the user's card from South
  TableWaitTrick = 21,  // a click after a completed trick
};

/// A 3-D panel or label: its caption and whether it is shown.
struct PanelView {
  std::string Caption;
  bool Visible = false;
};

/// The state of one menu command.
struct MenuCommand {
  bool Visible = true;
  bool Enabled = true;
  bool Checked = false;
};

/// The menu commands of the table window, grouped by menu (captions in the comments).
struct MenuView {
  // "ゲーム(&G)"
  MenuCommand MnuGameStart;    // "開始(&S)": disabled once used, until the program ends
  MenuCommand MnuGameBuiltIn;  // "組み込みハンドで開始(&K)..."
  MenuCommand MnuGameNew;      // "新規開始(&N)"
  MenuCommand MnuGameExit;     // "終了(&X)": the window closes and calls ShutDown
  // "ビット(&B)": "N-S 設定" and "E-W 設定"; the two system items are hidden
  MenuCommand MnuBidNSSystem{false, true, false};  // "システム(&S)..."
  MenuCommand MnuBidNSConvention;                  // "コンベンション(&C)..."
  MenuCommand MnuBidNSTreatment;                   // "トリートメント(&T)..."
  MenuCommand MnuBidEWSystem{false, true, false};
  MenuCommand MnuBidEWConvention;
  MenuCommand MnuBidEWTreatment;
  // "プレイ(&P)": enabled during the Open Room play
  MenuCommand MnuPlayClaim{true, false, false};    // "クレイム(&C)..."
  MenuCommand MnuPlayConcede{true, false, false};  // "コンシード(&K)..."
  // "結果(&K)"
  MenuCommand MnuResScore;       // "スコア (&S)..."
  MenuCommand MnuResBidHistory;  // "ビット履歴(&B)..."
  MenuCommand MnuResPlayResult;  // "プレイ結果(&P)..."
  MenuCommand MnuResData;        // "データ(&D)..."
  MenuCommand MnuResAnalysis;    // "ダブルダミー解析(&A)..."
  MenuCommand MnuResExportPbn;   // "PBN に書き出す(&E)...": the match so far as a PBN file
  // "練習(&L)": all disabled at start
  MenuCommand MnuPraUndo{true, false, false};    // "アンドゥ(&U)"
  MenuCommand MnuPraHint{true, false, false};    // "ヒント(&H)..."
  MenuCommand MnuPraRebid{true, false, false};   // "リビット(&B)..."
  MenuCommand MnuPraReplay{true, false, false};  // "リプレイ(&P)..."
  MenuCommand MnuPraRedeal{true, false, false};  // "リディール(&D)..."
  // "ツール(&T)"
  MenuCommand MnuToolHandEditor;  // "組み込みハンド作成(&M)..."
  // "オプション(&O)"
  MenuCommand MnuOptEnvironment;  // "環境(&E)..."
  MenuCommand MnuOptAbout;        // "バージョン情報..."
  MenuCommand MnuOptHelp;         // "ヘルプ(&H)"
};

constexpr int kHandSlots = 13;           // card images in a row
constexpr int kAuctionDisplayRows = 10;  // row 0 the seat captions, rows 1..9 the calls

/// The four hands as drawn. Every slot holds a card code, 0 = empty (blank picture).
/// North and South are one row each, left to right. East and West have one row per
/// display position p = 0..3, whose suit is SuitDisplayOrder[p]; they are indexed
/// [slot][display position]. Cards are packed from slot 0, highest first.
struct HandsView {
  std::array<i16, 4> SuitDisplayOrder{Spades, Hearts, Clubs, Diamonds};
  std::array<i16, kHandSlots> NorthCards{};
  std::array<i16, kHandSlots> SouthCards{};
  std::array<std::array<i16, 4>, kHandSlots> EastCards{};
  std::array<std::array<i16, 4>, kHandSlots> WestCards{};
  /// Whether each seat's images are shown (face up); a hidden hand shows nothing.
  std::array<bool, kSeatCount> Visible{};
};

/// The trick area: the card of North, East, South, West in the current trick (0 = blank).
struct TrickAreaView {
  std::array<i16, kSeatCount> Cards{};
  bool Visible = false;
};

/// The bid box: the buttons 1..7, the four suit symbols (Command3DS 0..3 = spades,
/// hearts, diamonds, clubs), "NT", "D", "R", "PASS" and "OK" are shown and hidden
/// together; the buttons stay enabled and the controller ignores them except while it
/// waits for South's call (the OK button also while it waits for the start of the play).
/// The current selection is given so the window may mark it; -1 = nothing chosen.
struct BidBoxView {
  bool Visible = false;
  i16 BidLevelSel = -1;   // 10 x level
  i16 BidStrainSel = -1;  // 0..4
  i16 BidOtherSel = -1;   // 3 Pass, 4 Double, 5 Redouble
};

/// Everything the table window shows.
struct DisplayState {
  i16 TableState = TableIdle;
  /// 1 while the table is turned a half round for a North declarer: North's cards at the
  /// bottom, South's at the top, East's rows at the left, West's at the right, the trick
  /// area's North/South and East/West places and the "NORTH"/"SOUTH" labels swapped.
  i16 TableTurned = 0;
  /// The hourglass cursor: on while the Close Room runs through without waiting.
  bool Busy = false;
  /// True while the computer is acting (a chain of calls or cards between two waits).
  /// Clicks and commands that arrive then are ignored by the controller.
  bool Acting = false;

  PanelView Panel3DBoard;     // "Board :7"
  PanelView Panel3DDe;        // "Dealer:North", later "Declarer:North"
  PanelView Panel3DVul;       // "Vul    :NONE"
  PanelView Panel3DContract;  // "Contract:4S*"
  PanelView Panel3DNS;        // "N-S:   3"
  PanelView Panel3DEW;        // "E-W:   2"
  PanelView Panel3DMessage;   // the one-line prompt / result of the table
  PanelView Panel3D1N{"NORTH", false};
  PanelView Panel3D1S{"SOUTH", false};
  PanelView Panel3DBidHistory{"Bidding History", false};
  /// The auction columns, left to right West, North, East, South; row 0 holds the seat
  /// captions, rows 1..9 the calls (CallText).
  std::array<PanelView, kAuctionDisplayRows> Panel3DBidW{};
  std::array<PanelView, kAuctionDisplayRows> Panel3DBidN{};
  std::array<PanelView, kAuctionDisplayRows> Panel3DBidE{};
  std::array<PanelView, kAuctionDisplayRows> Panel3DBidS{};

  HandsView Hands;
  TrickAreaView TrickArea;
  BidBoxView BidBox;
  MenuView Menu;
};

}  // namespace kelvara
