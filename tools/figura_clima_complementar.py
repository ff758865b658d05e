#!/usr/bin/env python3
"""SVG figure of the complementary-values validation: monthly mean relative humidity at
9 h, 15 h and 21 h local, measured (solid) and modelled (dashed), one panel per file.

Reads the CSV written by `valida_clima_complementar --csv` (arquivo,mes,hora,rh_medida,
rh_modelo); standard library only.

    figura_clima_complementar.py ENTRADA.csv SAIDA.svg
"""
import csv
import sys
from collections import OrderedDict

CORES = {9: "#1f77b4", 15: "#d62728", 21: "#2ca02c"}
LARGURA, ALTURA = 300, 200   # one panel
MARGEM_X, MARGEM_Y = 40, 30
RH_MIN, RH_MAX = 20, 100


def nome_curto(arquivo):
    nome = arquivo.rsplit("/", 1)[-1]
    partes = nome.split("_")
    estacao = " ".join(p for p in partes[4:] if not p[:1].isdigit() and p != "A") or nome
    ano = nome[-8:-4] if nome[-8:-4].isdigit() else ""
    return f"{estacao.title()} {ano}".strip()


def main():
    entrada, saida = sys.argv[1], sys.argv[2]
    dados = OrderedDict()
    with open(entrada, newline="", encoding="utf-8") as f:
        for linha in csv.DictReader(f):
            serie = dados.setdefault(linha["arquivo"], {})
            serie.setdefault(int(linha["hora"]), {})[int(linha["mes"])] = (
                float(linha["rh_medida"]), float(linha["rh_modelo"]))
    colunas = 3
    linhas = (len(dados) + colunas - 1) // colunas
    w = colunas * (LARGURA + MARGEM_X) + MARGEM_X
    h = linhas * (ALTURA + 2 * MARGEM_Y) + 40
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" font-family="DejaVu Sans, sans-serif" font-size="11">',
           f'<rect width="{w}" height="{h}" fill="white"/>',
           '<text x="10" y="18" font-size="13">Umidade relativa média mensal às 9, 15 e 21 h: medida (linha cheia) e modelo (tracejada)</text>']
    for k, (arquivo, horas) in enumerate(dados.items()):
        x0 = MARGEM_X + (k % colunas) * (LARGURA + MARGEM_X)
        y0 = 40 + (k // colunas) * (ALTURA + 2 * MARGEM_Y)
        px = lambda mes: x0 + (mes - 1) * LARGURA / 11
        py = lambda rh: y0 + ALTURA - (rh - RH_MIN) * ALTURA / (RH_MAX - RH_MIN)
        out.append(f'<rect x="{x0}" y="{y0}" width="{LARGURA}" height="{ALTURA}" fill="none" stroke="#888"/>')
        out.append(f'<text x="{x0}" y="{y0 - 6}">{nome_curto(arquivo)}</text>')
        for rh in range(RH_MIN, RH_MAX + 1, 20):
            out.append(f'<text x="{x0 - 4}" y="{py(rh) + 4:.1f}" text-anchor="end">{rh}</text>')
        for mes in (1, 4, 7, 10):
            out.append(f'<text x="{px(mes):.1f}" y="{y0 + ALTURA + 14}" text-anchor="middle">{mes}</text>')
        for hora, meses in sorted(horas.items()):
            for i, tracejado in ((0, ""), (1, ' stroke-dasharray="5,3"')):
                pontos = " ".join(f"{px(m):.1f},{py(v[i]):.1f}" for m, v in sorted(meses.items()))
                out.append(f'<polyline points="{pontos}" fill="none" stroke="{CORES.get(hora, "#000")}" stroke-width="1.5"{tracejado}/>')
    legenda_y = h - 8
    for i, (hora, cor) in enumerate(CORES.items()):
        out.append(f'<text x="{10 + 70 * i}" y="{legenda_y}" fill="{cor}">{hora} h</text>')
    out.append("</svg>")
    with open(saida, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
