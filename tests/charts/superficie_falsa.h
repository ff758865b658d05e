/*
 * Records every drawing call into public vectors so tests can check what was painted, and fixes
 * text metrics so that layouts come out predictable. Each recorded line and text takes the current
 * foreground colour. Linha, LinhaAte and MoveAte all move the current position, so a chain of
 * LinhaAte calls draws a polyline. Limpa records its colour and drops the texts, lines and boxes
 * recorded so far, so only output after the last clear remains. Regions, releases and moves are
 * kept across clears. Caixa ignores the foreground colour and uses its own argument.
 */
#pragma once
// A drawing surface that records what is drawn, with fixed text metrics: every character
// is 100 units wide and every text 200 high.
#include <string>
#include <vector>

#include "charts/superficie_desenho.h"

namespace quorvant::teste {

class SuperficieFalsa : public SuperficieDesenho {
 public:
  static constexpr double kLarguraCaractere = 100;
  static constexpr double kAlturaTexto = 200;

  struct Texto {
    std::string texto;
    double x, y;
    Cor cor;
  };
  struct Traco {
    double x1, y1, x2, y2;
    Cor cor;
  };
  struct Retangulo {
    double x1, y1, x2, y2;
    Cor cor;
    bool cheia;
  };
  struct Regiao {
    int esquerda, topo, direita, base;
  };

  std::vector<Texto> textos;
  std::vector<Traco> linhas;
  std::vector<Retangulo> caixas;
  std::vector<Cor> limpezas;
  std::vector<Regiao> regioes;
  int liberacoes = 0;
  std::vector<std::pair<double, double>> movimentos;

  Cor CorFrente() const override { return cor_; }
  void DefineCorFrente(Cor cor) override { cor_ = cor; }
  // Every move is kept in movimentos, so a test can count how many separate polylines were
  // started.
  void MoveAte(double x, double y) override {
    x_ = x;
    y_ = y;
    movimentos.emplace_back(x, y);
  }
  double PosicaoX() const override { return x_; }
  double PosicaoY() const override { return y_; }
  // Width grows with the byte count of the string, so the label "-10" measures 300 and "10"
  // measures 200.
  double LarguraTexto(const std::string& texto) override { return kLarguraCaractere * static_cast<double>(texto.size()); }
  double AlturaTexto(const std::string&) override { return kAlturaTexto; }
  void EscreveTexto(const std::string& texto) override { textos.push_back({texto, x_, y_, cor_}); }
  // The end point becomes the current position, which is where LinhaAte starts its next line.
  void Linha(double x1, double y1, double x2, double y2) override {
    linhas.push_back({x1, y1, x2, y2, cor_});
    x_ = x2;
    y_ = y2;
  }
  void LinhaAte(double x, double y) override { Linha(x_, y_, x, y); }
  void Caixa(double x1, double y1, double x2, double y2, Cor cor, bool cheia) override {
    caixas.push_back({x1, y1, x2, y2, cor, cheia});
  }
  void Limpa(Cor cor) override {
    limpezas.push_back(cor);
    textos.clear();
    linhas.clear();
    caixas.clear();
  }
  void RestringeRegiaoPixels(int esquerda, int topo, int direita, int base) override {
    regioes.push_back({esquerda, topo, direita, base});
  }
  void LiberaRegiao() override { ++liberacoes; }

  // Label texts in the order they were written since the last clear.
  std::vector<std::string> Rotulos() const {
    std::vector<std::string> r;
    for (const Texto& t : textos) r.push_back(t.texto);
    return r;
  }

 private:
  Cor cor_ = 0;
  double x_ = 0, y_ = 0;
};

}  // namespace quorvant::teste
