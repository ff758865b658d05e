#pragma once
// The program's text files are Latin-1; strings inside the program are UTF-8.
#include <string>
#include <string_view>

namespace quorvant {

// UTF-8 to Latin-1; characters outside Latin-1 become '?'.
std::string ParaLatin1(std::string_view utf8);

// Latin-1 to UTF-8.
std::string DeLatin1(std::string_view latin1);

// True when the text is valid UTF-8 (ASCII included).
bool EhUtf8Valido(std::string_view texto);

}  // namespace quorvant
