#include "generation/aleatorio.h"

#include <chrono>

namespace quorvant {

uint64_t GeradorAleatorio::IniciaAleatorio(std::optional<uint64_t> semente) {
  if (semente) {
    semente_ = *semente;
  } else {
    // The time of day alone repeats within a second; nanoseconds since the epoch
    // give a new seed for every generation.
    semente_ = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  motor_.seed(semente_);
  return semente_;
}

float GeradorAleatorio::Aleatorio() {
  const uint64_t bits = motor_() >> 40;  // top 24 bits
  return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

}  // namespace quorvant
