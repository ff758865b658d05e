#pragma once
// What every fuzz target shares. A target defines
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);
// feeds the bytes to one reader of outside files, and checks with FUZZ_EXIGE what a
// successful read promises. A crash, a sanitizer report or a broken promise stops the
// run, and libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#define FUZZ_EXIGE(condicao)                                                                        \
  do {                                                                                              \
    if (!(condicao)) {                                                                              \
      std::fprintf(stderr, "propriedade violada: %s (%s:%d)\n", #condicao, __FILE__, __LINE__);     \
      std::abort();                                                                                 \
    }                                                                                               \
  } while (0)

namespace quorvant::fuzz {

inline std::string_view Texto(const uint8_t* dados, size_t tamanho) {
  return {reinterpret_cast<const char*>(dados), tamanho};
}

// A folder of this process for files a target writes, removed at exit.
inline const std::filesystem::path& PastaDoAlvo() {
  static const std::filesystem::path pasta = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() / ("quorvant-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(p);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("quorvant-fuzz-" + std::to_string(getpid())),
                                  ec);
    });
    return p;
  }();
  return pasta;
}

// Reads fixed-size pieces from the front of the input, zeros when it runs out.
class Leitor {
 public:
  Leitor(const uint8_t* dados, size_t tamanho) : dados_(dados), tamanho_(tamanho) {}
  bool Vazio() const { return pos_ >= tamanho_; }
  uint8_t Byte() { return pos_ < tamanho_ ? dados_[pos_++] : 0; }
  template <class T>
  T Valor() {
    T v{};
    unsigned char* p = reinterpret_cast<unsigned char*>(&v);
    for (size_t i = 0; i < sizeof(T); ++i) p[i] = Byte();
    return v;
  }
  // Up to `maximo` bytes, the length taken from the input.
  std::string Texto(size_t maximo) {
    size_t n = Byte() % (maximo + 1);
    std::string s;
    while (n-- > 0 && !Vazio()) s += static_cast<char>(Byte());
    return s;
  }

 private:
  const uint8_t* dados_;
  size_t tamanho_;
  size_t pos_ = 0;
};

}  // namespace quorvant::fuzz
