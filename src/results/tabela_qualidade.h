#pragma once
// The quality statistics of a climate year as a table of sections, and that table as
// aligned text, comma-separated values or JSON. The command line prints these; the
// results window's quality view shows the same sections.
#include <optional>
#include <string>
#include <vector>

#include "results/qualidade_ano.h"

namespace quorvant {

struct ColunaQualidade {
  std::string chave;   // machine key (CSV, JSON): "glo_entrada"
  std::string titulo;  // caption: "GLO entrada"
  int casas = 2;       // decimals shown
};

struct LinhaQualidade {
  std::string chave;   // machine key: "1", "maior_passo"
  std::string rotulo;  // caption: "Jan", "Maior passo horário (°C)"
  std::vector<std::optional<double>> valores;  // one per column; absent: no value (input not given)
  std::optional<int> casas;                    // decimals of this row, instead of the columns'
  // What the row's figure should be and whether it is: "dentro: 0,35 a 0,55", "deve ser 0";
  // empty when there is no reference for it.
  std::string referencia;
};

struct SecaoQualidade {
  std::string chave;
  std::string titulo;
  std::string tituloRotulos;  // caption of the row-label column
  std::vector<ColunaQualidade> colunas;
  std::vector<LinhaQualidade> linhas;
};

struct TabelaQualidade {
  std::string nome;  // the site name of the file
  int anos = 0;
  std::vector<SecaoQualidade> secoes;
};

// The sections: monthly means against the inputs, daily clearness distribution,
// persistence, diffuse fraction by band, temperature course, physical bounds. Every
// column caption carries its unit, and the rows their reference band or verdict.
TabelaQualidade MontaTabelaQualidade(const QualidadeAno& q, const EntradasMensais& entradas, const std::string& nome);

// A cell as text with `casas` decimals and the given separator; "-" when absent.
std::string TextoCelula(const std::optional<double>& valor, int casas, char separador = '.');
// Decimals of a cell: the row's when it has its own, else the column's.
int CasasCelula(const SecaoQualidade& s, const LinhaQualidade& l, size_t coluna);

// Caption of the reference column of the text and of the results window.
inline constexpr const char* kTituloReferencia = "Referência";

// Aligned text: a title line per section, a header line, one line per row, the
// reference last.
std::string TextoQualidade(const TabelaQualidade& t);
// Long form: a header "secao,item,coluna,valor" and one line per cell (absent cells
// left out); periods as decimal separators.
std::string CsvQualidade(const TabelaQualidade& t);
// {"nome":..., "anos":..., "secoes":[{"chave","titulo","colunas":[...],"linhas":[{"chave","rotulo","valores":[...]}]}]}
// with null for an absent value.
std::string JsonQualidade(const TabelaQualidade& t);

}  // namespace quorvant
