#!/usr/bin/env python3
"""Writes the plan file of a school at the limits of the format: 6 days of 12
rows, 50 classes in groups (100 class columns, 150 matrix rows), 70 teachers,
999 general-use rooms, every lesson still to place. A seed of the fuzz targets
and a fixture of the tests."""
import sys

D, L, KLASY, T, SALE = 6, 12, 50, 70, 999

def cp(s):
    return s.encode("cp1250")

klasy = [f"{c}{l}" for c in "123456789" for l in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"][:KLASY]
kody = [f"{a}{b}" for a in "ABCDEFGHIJ" for b in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"][:T]

rekordyKlas = "".join(k + " " * 17 + "1" + "11" * D for k in klasy)
kolumny = [c for k in klasy for c in (k, k.lower())]
kodyKlas = "".join(kolumny)
wiersze = [w for k in klasy for w in (k + " ", k.lower() + "1", k.lower() + "2")]

# Class i: 3 whole-class lessons of teacher i, 2 lessons of each group with
# teachers i + 1 and i + 2.
godziny = [[0] * T for _ in wiersze]
for i in range(KLASY):
    godziny[3 * i][i % T] = 3
    godziny[3 * i + 1][(i + 1) % T] = 2
    godziny[3 * i + 2][(i + 2) % T] = 2
macierz = ""
for w in godziny:
    macierz += "".join(chr(48 + n) for n in w) + chr(48 + sum(w))
macierz += "".join(chr(48 + sum(w[t] for w in godziny)) for t in range(T)) + "0"
suma = [sum(w[t] for w in godziny) for t in range(T)]

def run(kod, n):
    return "".join(kod + (" " if j < n - 1 else ".") for j in range(n))

pulaKlas = ""
for i, k in enumerate(klasy):
    pulaKlas += k + " " + run(kody[i % T], 3) + run(kody[(i + 1) % T].lower(), 2) + "*"
    pulaKlas += k.lower() + " " + run(kody[(i + 2) % T].lower(), 2) + "*"
pulaNauczycieli = ""
for t, kod in enumerate(kody):
    caly = "".join(run(k, 3) for i, k in enumerate(klasy) if i % T == t)
    grupy = "".join(run(k, 2) for i, k in enumerate(klasy) if (i + 1) % T == t)
    grupy += "".join(run(k.lower(), 2) for i, k in enumerate(klasy) if (i + 2) % T == t)
    pulaNauczycieli += kod + " " + caly + "*" + kod.lower() + " " + grupy + "*"

def tekstGodzin(n):
    return f"{n:2d}" if n < 100 else chr(48 + n // 10) + str(n % 10)
ranking = sorted((tekstGodzin(suma[t]) + kody[t] + "10" for t in range(T)), reverse=True)
godzinyNauczycieli = "".join(r[:4] for r in ranking)

nazwiska = [f"Nauczyciel{t + 1:02d}" for t in range(T)]
rekordyNauczycieli = "".join(kody[t] + "-" + nazwiska[t].ljust(20) + " " * 49 + "111111*1" for t in range(T))
nazwiskaNauczycieli = "".join(nazwiska[t].ljust(20, "_") + "_" + kody[t] for t in range(T))
kodyNauczycieli = "".join(k + "10" for k in kody)
saleOgolne = "".join(f"{s:3d}_" for s in range(1, SALE + 1))
wolneSale = "".join(f"d{d}." + "".join(f"g{r}." + saleOgolne + "*" for r in range(1, L + 1))
                    for d in range(1, D + 1))

def liczby(*ns):
    return "".join((" " if n >= 0 else "") + str(n) + " " for n in ns)

wiersz = []
wiersz.append(rekordyKlas)
wiersz.append(liczby(L, D, 6))
wiersz.append("0" * (L * D))
wiersz.append(kodyKlas)
wiersz.append("")
wiersz.append("".join(wiersze))
dniNauki = "1Poniedz.*2Wtorek*3Środa*4Czwartek*5Piątek*6Sobota*"
wiersz.append(dniNauki)
wiersz.append("1Poniedz.*2Wtorek*3Sroda*4Czwartek*5Piatek*6Sobota*")
for d in range(1, D + 1):
    wiersz.append("".join(k + "1" for k in kolumny) + "  \t" * len(kolumny) + "==\t" * len(kolumny) * (L - 1))
    wiersz.append("".join(k + "     " for k in kolumny) + "      \t" * len(kolumny)
                  + "==    \t" * len(kolumny) * (L - 1))
wiersz.append(liczby(SALE, 1))
for d in range(1, D + 1):
    wiersz.append("".join(k + "   " + "     " * L for k in kody))
wiersz += [rekordyNauczycieli, nazwiskaNauczycieli, kodyNauczycieli, wolneSale, saleOgolne, pulaKlas, macierz,
           godzinyNauczycieli, pulaNauczycieli, "0" * (L * D)]
wiersz += [liczby(0)] * (T * D * 6)
for d in range(1, 7):
    wiersz.append(liczby(0))
    wiersz += ["False"] * (L * len(kolumny))

sys.stdout.buffer.write(b"".join(cp(w) + b"\r\n" for w in wiersz))
