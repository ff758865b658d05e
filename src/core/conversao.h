#pragma once
// Number and text conversions shared by the inputs, the charts and the files.
#include <string>
#include <string_view>

namespace quorvant {

// Reads a number written with a decimal comma or point: the first comma becomes a
// point, then the leading number is read (blanks skipped, reading stops at the first
// character that cannot continue the number, no number gives 0).
double ConverteNumero(std::string_view texto);

// The leading number of a text read with "." as decimal separator (steps 3 of the above).
double LeNumeroInicial(std::string_view texto);

// Text of exactly five characters: left-aligned, blank-padded, longer text cut to five.
// Counts characters, not bytes, so accented text is cut cleanly.
std::string TextoFixo5(std::string_view texto);

// The blanks every text rule of the program trims: space, tab, carriage return, line feed.
constexpr bool EhBranco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text without blanks at both ends ("45   " → "45").
std::string SemBrancos(std::string_view texto);

// The text with every character that some file system refuses in a file name
// (/ \ : * ? " < > |, control characters, DEL) replaced by '_'.
std::string TrocaProibidosEmNomeDeArquivo(std::string_view texto);

// True when the text, blanks around it ignored, is a number: an optional leading sign,
// digits and at most one decimal comma or point, with at least one digit.
bool EhNumero(std::string_view texto);

// Round to the nearest integer, halves to the even neighbour. NaN gives 0; a value
// beyond the range of long long (infinities included) gives its nearest end.
long long ArredondaPar(double x);

// True when the UTF-8 text holds a control character (U+0000..U+001F, U+007F, or the
// C1 controls U+0080..U+009F): a name with one could move the cursor or clear the screen
// of the terminal that prints it.
bool TemCaractereDeControle(std::string_view utf8);

// "O nome da estação tem um caractere de controle (...), que não é aceito.", naming the
// first one as U+XXXX; `oQue` names the field ("O nome da estação").
std::string MensagemCaractereDeControle(std::string_view oQue, std::string_view utf8);

}  // namespace quorvant
