#!/usr/bin/env python3
"""Writes a registry plan (Region_Cadastr, version 08) of many parcels for the
import benchmark: the ordinary parcels of the sample plan repeated in turn,
each copy under a cadastral number of its own.

    bench/make_registry_plan.py --parcels 300 --out /tmp/plan-300.xml

The sample is ../shared/data/samples/region-cadastr-08-sample.xml beside the
repository (or --sample). Single-land-use parcels (Name "05") are left out:
the selection window lists them apart and the benchmark chooses every entry.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_SAMPLE = os.path.join(HERE, "..", "..", "shared", "data", "samples", "region-cadastr-08-sample.xml")

PARCEL = re.compile(r"( *<Parcel CadastralNumber=\")([^\"]*)(\"[^>]*>.*?</Parcel>\r?\n)", re.S)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--parcels", type=int, default=300)
    parser.add_argument("--sample", default=DEFAULT_SAMPLE)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    with open(args.sample, encoding="utf-8-sig") as f:
        text = f.read()
    start = text.find("<Parcels>")
    end = text.find("</Parcels>")
    if start < 0 or end < 0:
        sys.exit("no <Parcels> in " + args.sample)
    body = text[start + len("<Parcels>"):end]
    parcels = [m for m in PARCEL.finditer(body) if 'Name="05"' not in m.group(3).split(">", 1)[0]]
    if not parcels:
        sys.exit("no ordinary parcels in " + args.sample)
    block = re.search(r'<Cadastral_Block CadastralNumber="([^"]*)"', text).group(1)

    copies = []
    for k in range(args.parcels):
        m = parcels[k % len(parcels)]
        copies.append(m.group(1) + "%s:%d" % (block, k + 1) + m.group(3))
    indent = body[body.rfind("\n") + 1:]
    out = text[:start] + "<Parcels>\n" + "".join(copies) + indent + text[end:]
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(out)


if __name__ == "__main__":
    main()
