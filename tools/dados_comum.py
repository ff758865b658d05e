"""Helpers shared by the data tools: source paths, rounding, stations, state outlines.

Every tool is deterministic: inputs are read in file order, sets are never iterated
without sorting, and sums that decide a rounded value use math.fsum.
"""
import csv
import json
import math
import os

MESES = ["Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto",
         "Setembro", "Outubro", "Novembro", "Dezembro"]
DIAS_NO_MES = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]

# The 26 regions of the country map in the official order of the federative units
# (IBGE codes); the Federal District is shown inside Goiás's map.
ORDEM_UF = ["RO", "AC", "AM", "RR", "PA", "AP", "TO", "MA", "PI", "CE", "RN", "PB", "PE",
            "AL", "SE", "BA", "MG", "ES", "RJ", "SP", "PR", "SC", "RS", "MS", "MT", "GO"]


def arredonda_par(x):
    """Nearest integer, halves to the even neighbour (Python's round on a float)."""
    return int(round(x))


def caminho_fonte(fontes, *partes):
    return os.path.join(fontes, *partes)


def le_estacoes(fontes):
    """Rows of stations.csv in file order, as dicts of text."""
    with open(caminho_fonte(fontes, "stations", "stations.csv"), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def nomes_unicos(estacoes):
    """Station names made unique: a name shared by several stations gets its state
    in parentheses ("PALMAS (TO)"), since the database keys stations by name."""
    contagem = {}
    for e in estacoes:
        contagem[e["name"]] = contagem.get(e["name"], 0) + 1
    return [e["name"] if contagem[e["name"]] == 1 else "%s (%s)" % (e["name"], e["state"])
            for e in estacoes]


def valor(e, chave):
    """A station's value as float, or None for an empty cell."""
    t = e[chave].strip()
    return float(t) if t else None


def centesimos(graus):
    """Degrees to whole hundredths of a degree (halves to even)."""
    return arredonda_par(graus * 100.0)


def le_sedes_atlas(fontes):
    """The solar atlas' municipal seats: list of (lat, lon_east, [12 monthly Wh/m2/day])."""
    meses = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]
    nome = caminho_fonte(fontes, "stations", "raw", "labren_atlas2017",
                         "global_horizontal_means_sedes-munic.csv")
    with open(nome, encoding="utf-8", newline="") as f:
        return [(float(r["LAT"]), float(r["LON"]), [float(r[m]) for m in meses])
                for r in csv.DictReader(f)]


def le_contornos(fontes):
    """State outlines as {sigla: (nome, shapely MultiPolygon)} in lon/lat degrees.

    Invalid source polygons are repaired with a zero buffer. A fragment of a state that
    lies more than 0.3 degree from that state's mainland but touches (within 0.05
    degree) another state's mainland is a labelling error of the source and is given
    to the state whose mainland shares the longest border with it: the source's "Amazonas" piece at 27.1 S 53.7 W (the far west
    of Santa Catarina, around Itapiranga) and its "São Paulo" piece at 23.05 S 43.9 W
    (the Marambaia strip of Rio de Janeiro).
    """
    from shapely.geometry import MultiPolygon, shape
    from shapely.ops import unary_union
    with open(caminho_fonte(fontes, "geo", "brazil_states.geojson"), encoding="utf-8") as f:
        dados = json.load(f)
    nomes, geoms = {}, {}
    for feat in dados["features"]:
        p = feat["properties"]
        nomes[p["sigla"]] = p["nome"]
        geoms[p["sigla"]] = shape(feat["geometry"]).buffer(0)
    continentes = {uf: maior_parte(g) for uf, g in geoms.items()}
    mudancas = []
    for uf in sorted(geoms):
        for q in partes(geoms[uf]):
            if q.distance(continentes[uf]) <= 0.3:
                continue
            vizinhos = [(-q.boundary.intersection(continentes[o].buffer(0.01)).length, o)
                        for o in sorted(geoms) if o != uf and q.distance(continentes[o]) <= 0.05]
            if vizinhos:
                mudancas.append((uf, min(vizinhos)[1], q))
    for uf, outro, q in mudancas:
        geoms[uf] = MultiPolygon([p for p in partes(geoms[uf]) if not p.equals(q)])
        geoms[outro] = unary_union([geoms[outro], q])
    return {uf: (nomes[uf], geoms[uf]) for uf in sorted(geoms)}


def maior_parte(geom):
    return sorted(partes(geom), key=lambda q: (-q.area, q.bounds))[0]


def partes(geom):
    return list(geom.geoms) if geom.geom_type in ("MultiPolygon", "GeometryCollection") else [geom]


def corpo_principal(geom, distancia=0.3):
    """The state's mainland: its largest polygon and every part within `distancia`
    degrees of it (far ocean islands such as Trindade or Fernando de Noronha left out)."""
    from shapely.ops import unary_union
    ps = sorted(partes(geom), key=lambda q: (-q.area, q.bounds))
    maior = ps[0]
    return unary_union([q for q in ps if q is maior or q.distance(maior) <= distancia])


def escreve_binario(caminho, dados):
    os.makedirs(os.path.dirname(caminho), exist_ok=True)
    with open(caminho, "wb") as f:
        f.write(dados)


def escreve_texto_latin1(caminho, linhas):
    """Text file in Latin-1 with CR LF line ends."""
    escreve_binario(caminho, "".join(l + "\r\n" for l in linhas).encode("latin-1"))


# --- Solar geometry used by the Angstrom fit (standard formulas, degrees and days) ---

def dia_tipico_mes(m):
    """Day of the year of the month's typical day (Klein's recommended days)."""
    return [17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344][m - 1]


def declinacao(n):
    return math.radians(23.45) * math.sin(2 * math.pi * (284 + n) / 365.0)


def irradiacao_extraterrestre_diaria(n, lat_graus):
    """Daily extraterrestrial irradiation on the horizontal, kWh/m2, and day length, hours."""
    phi = math.radians(lat_graus)
    d = declinacao(n)
    x = max(-1.0, min(1.0, -math.tan(phi) * math.tan(d)))
    ws = math.acos(x)
    e0 = 1 + 0.033 * math.cos(2 * math.pi * n / 365.0)
    h0 = 24 / math.pi * 1.367 * e0 * (math.cos(phi) * math.cos(d) * math.sin(ws)
                                      + ws * math.sin(phi) * math.sin(d))
    return h0, 2 * math.degrees(ws) / 15.0
