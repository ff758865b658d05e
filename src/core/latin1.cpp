#include "core/latin1.h"

namespace quorvant {

namespace {

// Length of the well-formed UTF-8 character at `i` (1..4), or 0 when the bytes there do
// not start one: a lone continuation byte, a lead byte without all its continuation
// bytes, an overlong form, a surrogate or a code point above U+10FFFF.
size_t CaractereValido(std::string_view t, size_t i, unsigned& codigo) {
  const auto c = static_cast<unsigned char>(t[i]);
  size_t n;
  unsigned minimo;
  if (c < 0x80) {
    codigo = c;
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    n = 2, minimo = 0x80, codigo = c & 0x1Fu;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, minimo = 0x800, codigo = c & 0x0Fu;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, minimo = 0x10000, codigo = c & 0x07u;
  } else {
    return 0;
  }
  if (i + n > t.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto d = static_cast<unsigned char>(t[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    codigo = (codigo << 6) | (d & 0x3Fu);
  }
  if (codigo < minimo || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

std::string ParaLatin1(std::string_view utf8) {
  std::string saida;
  saida.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    unsigned codigo = 0;
    const size_t n = CaractereValido(utf8, i, codigo);
    if (n == 0) {
      // One replacement for the bad byte; the next byte is looked at afresh.
      saida += '?';
      ++i;
      continue;
    }
    saida += codigo <= 0xFF ? static_cast<char>(codigo) : '?';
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
    unsigned codigo = 0;
    const size_t n = CaractereValido(texto, i, codigo);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace quorvant
