// kelvara-cli analyse, run as a program: its one JSON object read back with a small reader,
// and the refusals of a bad deal or board.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "cli/cli_runner.h"

namespace kelvara {
namespace {

// A JSON value of the kinds the tool writes: numbers (whole), strings, arrays and objects.
struct Json {
  // The alternative held tells the kind of value. std::get throws when asked for another one, so a
  // number written as a string fails the test instead of being converted.
  std::variant<long, std::string, std::vector<Json>, std::map<std::string, Json>> value;

  // Uses find and throws on a missing key. The map's own operator[] would insert an empty entry,
  // and could not be called on a const object.
  const Json& operator[](const std::string& key) const {
    const auto& object = std::get<std::map<std::string, Json>>(value);
    const auto it = object.find(key);
    if (it == object.end()) throw std::runtime_error("no key " + key);
    return it->second;
  }
  // Lets a test pin the exact set of keys: lookups alone would not notice an extra one.
  std::size_t KeyCount() const { return std::get<std::map<std::string, Json>>(value).size(); }
  long Number() const { return std::get<long>(value); }
  std::vector<std::string> Strings() const {
    std::vector<std::string> out;
    for (const Json& item : std::get<std::vector<Json>>(value))
      out.push_back(std::get<std::string>(item.value));
    return out;
  }
};

// Reads one JSON value from the whole text; throws on anything else, trailing text included.
class JsonReader {
 public:
  explicit JsonReader(std::string text) : text_(std::move(text)) {}

  Json ReadDocument() {
    Json json = ReadValue();
    SkipSpace();
    // Trailing white space, such as the line end after the object, is skipped first; a second
    // value after it is an error.
    if (pos_ != text_.size()) Fail("text after the value");
    return json;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(what + " at " + std::to_string(pos_));
  }
  void SkipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  void Expect(char c) {
    SkipSpace();
    if (pos_ >= text_.size() || text_[pos_] != c) Fail(std::string("expected ") + c);
    ++pos_;
  }
  // Consumes c only on a match. On a miss nothing but white space is passed, so ReadValue can try
  // one opening character after another from the same place.
  bool Next(char c) {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  std::string ReadString() {
    Expect('"');
    std::string s;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      // A backslash is refused rather than decoded; otherwise an escaped quote would end the
      // string early and go unnoticed.
      if (text_[pos_] == '\\') Fail("escapes are not expected here");
      s += text_[pos_++];
    }
    // The loop stops at a quote or at the end of the text, so an unterminated string fails here.
    Expect('"');
    return s;
  }
  // Recursive descent: the first character picks the kind, and members and items come back through
  // this method. Anything that is not a string, object or array must be a whole number, so a word
  // such as true fails there.
  Json ReadValue() {
    SkipSpace();
    if (pos_ >= text_.size()) Fail("missing value");
    const char c = text_[pos_];
    if (c == '"') return Json{ReadString()};
    if (Next('{')) {
      std::map<std::string, Json> object;
      // The empty object is taken before the loop, which demands at least one member. A trailing
      // comma, as in {"a":1,}, therefore fails in ReadString, which finds no opening quote.
      if (Next('}')) return Json{object};
      do {
        std::string key = ReadString();
        Expect(':');
        // emplace keeps the first value and reports false for a repeated key, which would
        // otherwise hide the second one.
        if (!object.emplace(key, ReadValue()).second) Fail("key twice: " + key);
      } while (Next(','));
      Expect('}');
      return Json{object};
    }
    if (Next('[')) {
      std::vector<Json> array;
      if (Next(']')) return Json{array};
      do array.push_back(ReadValue());
      while (Next(','));
      Expect(']');
      return Json{array};
    }
    std::size_t end = pos_;
    if (end < text_.size() && text_[end] == '-') ++end;
    while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end]))) ++end;
    // No digits leaves end at pos_, and a lone minus leaves it one further; "7" also ends one
    // further but does not start with a minus, so it passes.
    if (end == pos_ || (end == pos_ + 1 && c == '-')) Fail("unexpected character");
    // A fraction is not read: for 9.5 this takes 9, and the point then fails the caller's next
    // check. A number too large for long makes stol throw.
    const long number = std::stol(text_.substr(pos_, end - pos_));
    pos_ = end;
    return Json{number};
  }

  std::string text_;
  std::size_t pos_ = 0;
};

class AnalyseCli : public testing::CliRunner {
 protected:
  AnalyseCli() : CliRunner("analyse") {}
};

// DDS's example deal with East first: North-South make 4H, East-West sacrifice in 4S.
const char kDeal[] = "E:QJT5432.T.6.QJ82 .J97543.K7532.94 87.A62.QJT4.AT75 AK96.KQ8.A98.K63";

TEST_F(AnalyseCli, PrintsTheTableAndParAsOneJsonObject) {
  const testing::RunResult r = Run({"--deal", kDeal, "--board", "2"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;
  ASSERT_EQ(testing::Lines(r.out).size(), 1U) << r.out;
  // Declared outside the assertion so that the parsed value outlives it.
  Json json;
  ASSERT_NO_THROW(json = JsonReader(r.out).ReadDocument()) << r.out;
  ASSERT_EQ(json.KeyCount(), 2U);

  // Per declarer: NT, S, H, D, C as the solver's authors publish them for this deal.
  const std::map<std::string, std::vector<long>> expected = {
      {"N", {9, 4, 10, 8, 6}}, {"E", {3, 9, 2, 3, 7}}, {"S", {9, 4, 10, 8, 6}}, {"W", {3, 9, 2, 3, 7}}};
  const std::vector<std::string> strains = {"NT", "S", "H", "D", "C"};
  ASSERT_EQ(json["tricks"].KeyCount(), 4U);
  for (const auto& [seat, tricks] : expected) {
    ASSERT_EQ(json["tricks"][seat].KeyCount(), 5U);
    for (std::size_t i = 0; i < strains.size(); ++i) {
      // For East and spades, i is 1 and the expected count is 9: one short of the ten that 4S
      // needs, which gives the -1 in the par contract below.
      EXPECT_EQ(json["tricks"][seat][strains[i]].Number(), tricks[i]) << seat << " " << strains[i];
    }
  }
  // Board 2: East deals, North-South vulnerable; the sacrifice costs East-West 100.
  EXPECT_EQ(json["par"]["score"].Number(), 100);
  // One down doubled costs 100 when not vulnerable, far less than the 620 of a vulnerable 4H. The
  // score is positive because North-South gain it.
  EXPECT_EQ(json["par"]["contracts"].Strings(), std::vector<std::string>{"4S*-EW-1"});
}

TEST_F(AnalyseCli, TheBoardSetsTheParVulnerability) {
  // Board 3: South deals, East-West vulnerable: the sacrifice now costs them 200.
  const testing::RunResult r = Run({"--deal", kDeal, "--board", "3"});
  ASSERT_EQ(r.code, 0) << r.err;
  const Json json = JsonReader(r.out).ReadDocument();
  // One down doubled and vulnerable is 200, still cheaper than the 420 of a 4H that is not
  // vulnerable, so the sacrifice stands and only its price changes.
  EXPECT_EQ(json["par"]["score"].Number(), 200);
}

TEST_F(AnalyseCli, ABadDealOrBoardExitsWithTwoAndSaysWhy) {
  // Hands run clockwise from North, so the last one is West's: 5+3+2+2 cards. The next deal adds
  // the club ten to reach 13, but North already holds that card, so only the duplicate is left to
  // refuse.
  const std::string twelve = "N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJ";
  const std::string twice = "N:QJ6.K652.J85.T98 873.J97.AT764.Q4 K5.T83.KQ9.A7652 AT942.AQ4.32.KJT";
  ExpectRefused({"--deal", twelve, "--board", "1"}, "West holds 12 cards, not 13");
  ExpectRefused({"--deal", twice, "--board", "1"}, "appears twice");
  ExpectRefused({"--deal", "N:AKQ", "--board", "1"}, "bad deal");
  ExpectRefused({"--board", "1"}, "--deal is missing");
  // 17 is the first number above the accepted range.
  ExpectRefused({"--deal", kDeal, "--board", "17"}, "--board must be a number from 1 to 16");
  ExpectRefused({"--deal", kDeal}, "--board is missing");
  ExpectRefused({"--deal", kDeal, "--board", "1", "--par"}, "unknown option --par");
}

}  // namespace
}  // namespace kelvara
