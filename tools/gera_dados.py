#!/usr/bin/python3
"""Builds every data file the program ships, from the public sources.

    tools/gera_dados.py --fontes ../shared/data --saida PASTA [--teste PASTA2] [--so matmark,...]

writes PASTA/dados/{matmark1.dat,pvdata2.db,matriz.dad,estados.dat,contornos.dat}, PASTA/Figuras/*.png
and PASTA2/estacoes_uf.csv (the state of every station, read by the data tests; PASTA2 is
PASTA/teste unless given). To refresh the committed files:

    /usr/bin/python3 tools/gera_dados.py --fontes ../shared/data --saida programa --teste tests/data
Run with Debian's /usr/bin/python3 (python3-numpy, python3-shapely, python3-pil,
python3-openpyxl).
The same sources always give the same bytes.
"""
import argparse
import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, AQUI)

import gera_contornos  # noqa: E402
import gera_estados  # noqa: E402
import gera_figuras  # noqa: E402
import gera_matmark  # noqa: E402
import gera_matriz  # noqa: E402
import gera_pvdata2  # noqa: E402

PARTES = ["matmark", "pvdata2", "matriz", "estados", "figuras", "contornos"]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--fontes", required=True, help="folder of the public sources (shared/data)")
    ap.add_argument("--saida", required=True, help="folder that receives dados/, Figuras/ and teste/")
    ap.add_argument("--teste", help="folder that receives estacoes_uf.csv (default SAIDA/teste)")
    ap.add_argument("--so", default=",".join(PARTES), help="comma-separated subset of " + ",".join(PARTES))
    a = ap.parse_args()
    raiz = os.path.dirname(AQUI)
    partes = [p for p in a.so.split(",") if p]
    for p in partes:
        if p not in PARTES:
            ap.error("parte desconhecida: " + p)
    if "matmark" in partes:
        gera_matmark.gera(a.fontes, a.saida)
    if "pvdata2" in partes:
        gera_pvdata2.gera(a.fontes, a.saida, raiz)
    if "matriz" in partes:
        gera_matriz.gera(a.fontes, a.saida)
    if "estados" in partes or "figuras" in partes:
        layout = gera_estados.layout(a.fontes)
        if "estados" in partes:
            gera_estados.gera(a.fontes, a.saida, a.teste or os.path.join(a.saida, "teste"), layout)
        if "figuras" in partes:
            gera_figuras.gera(a.fontes, a.saida, layout)
    if "contornos" in partes:
        gera_contornos.gera(a.fontes, a.saida)


if __name__ == "__main__":
    main()
