"""Builds dados/matriz.dad, the map grids: 6 quantities x 13 layers x 100 x 100 cells of
16-bit little-endian integers (quantity outermost, then layer, longitude index,
latitude index innermost).

Grid: latitude index i at 5 - (i-1) 38/99 degrees (5 N to 33 S), longitude index j at
74 - (j-1) 39/99 degrees west (74 W to 35 W). A cell stands for the rectangle of points
that the program's nearest-index lookup sends to it (half a step each way).

- A cell is land when its rectangle touches a state of Brazil (islands included); every
  other cell is 0 (no data). So every point of Brazil finds a land cell.
- Quantity 1, global horizontal radiation in Wh/m2 per day: inverse-distance weighted
  mean (power 2) of the 8 municipal seats of the solar atlas nearest to the cell's
  centre.
- Quantities 3, 4, 5, 6 (minimum, mean, maximum temperature in degC; relative humidity
  in percent): the same with the 6 stations nearest to the cell's centre that have a
  value for that quantity and month. No altitude correction is made.
- Quantity 2 is not used by the program: 0 everywhere.
- Layer 13: the mean of the twelve monthly values (before rounding).
- Distances: plane distance with the longitude difference scaled by the cosine of the
  cell's latitude. A point at the very centre gives its own value.
- Values are rounded to whole units, halves to even; a land value that would round to 0
  (the program's "no data") is written as 1 or -1 by its sign.
"""
import math
import os

import numpy as np

from dados_comum import escreve_binario, le_contornos, le_estacoes, le_sedes_atlas, valor

LADO = 100
VIZINHOS_ATLAS = 8
VIZINHOS_ESTACOES = 6


def latitude_indice(i):
    """Latitude of grid row i (1..100), degrees, south negative."""
    return 5.0 - (i - 1) * 38.0 / 99.0


def longitude_indice(j):
    """Longitude of grid column j (1..100), degrees west positive."""
    return 74.0 - (j - 1) * 39.0 / 99.0


def celulas_terra(fontes):
    """Sorted list of (i, j) cells whose rectangle touches Brazil."""
    from shapely.geometry import box
    from shapely.ops import unary_union
    from shapely.prepared import prep
    brasil = prep(unary_union([g for _, (_, g) in sorted(le_contornos(fontes).items())]))
    meia_lat, meia_lon = 19.0 / 99.0, 19.5 / 99.0
    terra = []
    for i in range(1, LADO + 1):
        la = latitude_indice(i)
        for j in range(1, LADO + 1):
            lo = -longitude_indice(j)
            if brasil.intersects(box(lo - meia_lon, la - meia_lat, lo + meia_lon, la + meia_lat)):
                terra.append((i, j))
    return terra


def para_inteiro(v):
    r = int(round(v))
    if r == 0:
        r = 1 if v >= 0 else -1
    return r


def idw(celulas, pontos, valores, k):
    """Inverse-distance (power 2) estimates at the cells' centres from the k nearest points.

    pontos: list of (lat, lon_west); valores: list of per-point lists of layer values.
    Returns {cell: [estimate per layer]}.
    """
    plat = np.array([p[0] for p in pontos], dtype=np.float64)
    plon = np.array([p[1] for p in pontos], dtype=np.float64)
    saida = {}
    for (i, j) in celulas:
        la, lo = latitude_indice(i), longitude_indice(j)
        c = math.cos(math.radians(la))
        dy = plat - la
        dx = (plon - lo) * c
        d2 = dy * dy + dx * dx
        ordem = np.argsort(d2, kind="stable")[:k]
        perto = [(float(d2[n]), int(n)) for n in ordem]
        zeros = [n for d, n in perto if d == 0.0]
        camadas = len(valores[0])
        if zeros:
            est = [math.fsum(valores[n][m] for n in zeros) / len(zeros) for m in range(camadas)]
        else:
            pesos = [1.0 / d for d, _ in perto]
            soma = math.fsum(pesos)
            est = [math.fsum(w * valores[n][m] for w, (_, n) in zip(pesos, perto)) / soma
                   for m in range(camadas)]
        saida[(i, j)] = est
    return saida


def grade_radiacao(fontes, terra):
    sedes = le_sedes_atlas(fontes)
    return idw(terra, [(s[0], -s[1]) for s in sedes], [s[2] for s in sedes], VIZINHOS_ATLAS)


def grade_estacoes(estacoes, terra, prefixo):
    """12 monthly estimates per cell; each month uses the stations with that month's value."""
    por_mes = []
    for m in range(1, 13):
        com = [(e, valor(e, "%s_%d" % (prefixo, m))) for e in estacoes]
        com = [(e, v) for e, v in com if v is not None]
        pontos = [(float(e["lat"]), -float(e["lon"])) for e, _ in com]
        por_mes.append(idw(terra, pontos, [[v] for _, v in com], VIZINHOS_ESTACOES))
    return {c: [por_mes[m][c][0] for m in range(12)] for c in terra}


def gera(fontes, saida):
    terra = celulas_terra(fontes)
    estacoes = le_estacoes(fontes)
    grades = {1: grade_radiacao(fontes, terra)}
    for q, prefixo in ((3, "tmin"), (4, "tmed"), (5, "tmax"), (6, "rh")):
        grades[q] = grade_estacoes(estacoes, terra, prefixo)
    # cells[q-1][layer-1][j-1][i-1]
    cel = np.zeros((6, 13, LADO, LADO), dtype="<i2")
    for q, grade in grades.items():
        for (i, j), mensais in grade.items():
            for m in range(12):
                cel[q - 1, m, j - 1, i - 1] = para_inteiro(mensais[m])
            cel[q - 1, 12, j - 1, i - 1] = para_inteiro(math.fsum(mensais) / 12.0)
    escreve_binario(os.path.join(saida, "dados", "matriz.dad"), cel.tobytes())
