#include "core/latin1.h"

namespace quorvant {

std::string ParaLatin1(std::string_view utf8) {
  std::string saida;
  saida.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      saida += static_cast<char>(c);
      ++i;
      continue;
    }
    size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (n == 2 && i + 1 < utf8.size()) {
      unsigned codigo = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      saida += codigo <= 0xFF ? static_cast<char>(codigo) : '?';
    } else {
      saida += '?';
    }
    i += n;
  }
  return saida;
}

std::string DeLatin1(std::string_view latin1) {
  std::string saida;
  saida.reserve(latin1.size() + latin1.size() / 8);
  for (char ch : latin1) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      saida += ch;
    } else {
      saida += static_cast<char>(0xC0 | (c >> 6));
      saida += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return saida;
}

bool EhUtf8Valido(std::string_view texto) {
  for (size_t i = 0; i < texto.size();) {
    unsigned char c = static_cast<unsigned char>(texto[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > texto.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(texto[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

}  // namespace quorvant
