#pragma once
// What the results window writes about a loaded year: its title, the five header labels
// and the message of a failed load, built from the year's typed header.
#include <string>

#include "formatos/abre_ano.h"
#include "generation/cabecalho_ano.h"

namespace quorvant::ui {

inline constexpr const char* kTituloErroLeitura = "Erro na leitura dos dados";
inline constexpr const char* kRotuloErroDados = "Ocorreu um erro nos dados escolhidos";

// The captions of lbl_localidade, lbl_azimute, lbl_inclinacao, lbl_latitude and
// lbl_longitude.
struct RotulosAno {
  std::string localidade, azimute, inclinacao, latitude, longitude;
};

// The header's name, surface and position as the file writes them; the tilt as typed
// (unsigned).
inline RotulosAno RotulosDoCabecalho(const CabecalhoAno& c) {
  return {c.nome, TextoNumeroCabecalho(c.superficie.azimuteGraus), TextoNumeroCabecalho(c.superficie.inclinacaoGraus),
          TextoNumeroCabecalho(c.latitudeGraus), TextoNumeroCabecalho(c.longitudeGraus)};
}

// The window's title and its site label: "Quorvant 2" and the site for the program's
// own years; for a measured year the file and "medido" in both
// ("Quorvant 2 - 723170TYA.CSV (TMY3, medido)", "GREENSBORO (medido) - arquivo 723170TYA.CSV").
inline std::string TituloJanelaResultados(const AnoAberto& ano) {
  if (!ano.Medido()) return "Quorvant 2";
  return "Quorvant 2 - " + ano.arquivo + " (" + NomeFormatoArquivo(ano.formato) + ", medido)";
}

inline std::string RotuloLocalidade(const AnoAberto& ano) {
  if (!ano.Medido()) return ano.dados.cabecalho.nome;
  return ano.dados.cabecalho.nome + " - arquivo " + ano.arquivo;
}

}  // namespace quorvant::ui
