#pragma once
// The texts the table shows: panel captions, prompts and the messages of the game flow.
// Numbers written into messages use Str (model/encodings.h): a leading blank when not
// negative, a minus sign when negative.

#include <string>

#include "model/state.h"

namespace kelvara {

/// "Board :" and the board number as a plain integer ("Board :7").
std::string BoardPanelText(int boardNo);
/// "Dealer:North" .. "Dealer:West" for the dealer of a board.
std::string DealerPanelText(int boardNo);
/// "Vul    :NONE", "Vul    :N-S", "Vul    :E-W", "Vul    :BOTH".
std::string VulPanelText(int vul);
/// "Declarer:North" .. "Declarer:West".
std::string DeclarerPanelText(int declarer);
/// "Contract:" + the call text + "*" when doubled or "**" when redoubled.
std::string ContractPanelText(const ContractState& contract);
/// "N-S:  " or "E-W:  " followed by Str(tricks).
std::string TricksPanelText(bool northSouth, int tricks);

/// The bid box selection as text: "PASS", "DOUBLE", "REDOUBLE", or the level with a
/// leading blank followed by the strain word ("␣1SPADE", "␣3HEARTS", "NT").
std::string BidSelectionText(int levelSel, int strainSel, int otherSel);
/// The call of a hint: "PASS", "DOUBLE", "REDOUBLE", or the level followed directly by
/// the strain word ("1SPADE", "2HEARTS", "3NT"); empty for any other code.
std::string HintText(int call);
/// "サウスのビットは" + selection + "です。"
std::string SelectionPrompt(const std::string& bidText);
/// "ここで、" + selection + "のビットはできません。"
std::string CallNotAllowedText(const std::string& bidText);
/// "コントラクトは" + declarer + "の" + contract + " Redouble"/" Double" + "です。"
std::string ContractPrompt(const ContractState& contract);

/// The refusal of a revoke: "HEARTのQは、出せません。SPADEを出してください。"
std::string RevokeText(int suit, int rank, int suitLed);
/// "Westのリードで、Northの勝ちです。"
std::string TrickResultPrompt(int leader, int winner);

/// The result of a room (title "得点"): the contract, the tricks and the score, and after
/// the Close Room a second line with the IMPs of the board.
std::string BoardResultText(const ContractState& contract, const PlayState& play, int room, int teamAImps,
                            int teamBImps);
/// The match result (title "最終結果") from the IMP totals of the two teams.
std::string MatchResultText(int teamA, int teamB);
/// "残り" + Str(r) + "をN-Sの勝ちにします。" (claim) or "...E-W..." (concede).
std::string ClaimText(int remaining, bool northSouth);

// Fixed texts.
inline constexpr const char* kPromptCall = "ビットを入力してください。";
inline constexpr const char* kPromptPassOut = "PASS OUTになりました。";
inline constexpr const char* kPromptNorthLead = "Northのリードです。";
inline constexpr const char* kPromptSouthLead = "Southのリードです。";
inline constexpr const char* kCallIncomplete = "正しく、入力してください。";
inline constexpr const char* kCallLimitText = "ビットの制限数を越えたため、Pass Outとします。";
inline constexpr const char* kNewMatchQuestion =
    "新規にゲームを開始します。今までのデータがある場合、クリアされます。";
inline constexpr const char* kBuiltInMatchQuestion =
    "組み込みハンドでゲームを開始します。今までのデータがある場合、クリアされます。";
inline constexpr const char* kSaveLogQuestion = "結果を保存しますか？";
inline constexpr const char* kTitleBridge = "ブリッジ";
inline constexpr const char* kTitleError = "エラー";
inline constexpr const char* kTitleScore = "得点";
inline constexpr const char* kTitleFinal = "最終結果";
inline constexpr const char* kTitleSaveLog = "結果保存";
inline constexpr const char* kTitleClaim = "クレイム";
inline constexpr const char* kTitleConcede = "コンシード";
inline constexpr const char* kRebidQuestion = "ビットを再度行います。";
inline constexpr const char* kReplayQuestion = "プレイを最初からやり直します。";
inline constexpr const char* kRedealQuestion = "ハンドを配りなおします。";
inline constexpr const char* kTitleHint = "ヒント";
inline constexpr const char* kTitleRebid = "リビット";
inline constexpr const char* kTitleReplay = "リプレイ";
inline constexpr const char* kTitleRedeal = "リディール";
inline constexpr const char* kTitleOpenFile = "ファイルを開く";
inline constexpr const char* kHandFileFilter = "Hand File (*.Hnd)|*.Hnd|All Files (*.*)|*.*|";

}  // namespace kelvara
