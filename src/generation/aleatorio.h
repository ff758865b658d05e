#pragma once
// The uniform random source of a generation run. One object per run, owned by the
// run and passed to every step; there is no process-wide generator.
#include <cstdint>
#include <optional>
#include <random>

namespace quorvant {

// Anything that draws uniform numbers in [0, 1). Tests use scripted sources.
class FonteAleatoria {
 public:
  virtual ~FonteAleatoria() = default;
  virtual float Aleatorio() = 0;
};

class GeradorAleatorio : public FonteAleatoria {
 public:
  GeradorAleatorio() = default;

  // Seeds the generator: with `semente` when given, else from the clock (a new seed
  // for every call). Returns the seed used, so a run can be repeated.
  uint64_t IniciaAleatorio(std::optional<uint64_t> semente = std::nullopt);

  // Next number, single precision, in [0, 1): 24 random bits scaled by 2^-24, which
  // is exact in single precision and therefore never reaches 1.
  float Aleatorio() override;

  uint64_t semente() const { return semente_; }

 private:
  std::mt19937_64 motor_{0};
  uint64_t semente_ = 0;
};

}  // namespace quorvant
