#pragma once
// The random source behind the shuffle. The program reseeds from the clock at
// every deal; tests and the command-line tool use a fixed seed so deals repeat.

#include <cstdint>
#include <random>

namespace kelvara {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// Called once at the start of every shuffle.
  virtual void Reseed() = 0;
  /// A number drawn uniformly in [0, 1).
  virtual double Next() = 0;
};

/// Seeded once; Reseed keeps the sequence going so a seed fixes a whole match.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  void Reseed() override {}
  double Next() override { return dist_(engine_); }

 private:
  std::mt19937_64 engine_;
  std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

/// Reseeds from the clock at every deal, as the game does.
class ClockRandom final : public RandomSource {
 public:
  void Reseed() override;
  double Next() override { return dist_(engine_); }

 private:
  std::mt19937_64 engine_{};
  std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

}  // namespace kelvara
