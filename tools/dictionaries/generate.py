#!/usr/bin/env python3
"""Generates the two dictionary texts from the registry's classifier XSDs.

Reads the classifier files kept in data/classifiers/xsd/ (copy them there first
with --copy-from FOLDER, which also takes over their source lines from that
folder's SOURCES.md) and writes:

  data/classifiers/dictionaries_02.txt    the set used with schema version 02
  data/classifiers/dictionaries_0305.txt  the set shared by versions 03 and 05
  data/classifiers/SOURCES.md             which file fed each dictionary

Each text holds one entry per line, every value followed by an apostrophe
(name'code'text'show-code'); the program joins the lines before splitting.
Entry texts are the xs:documentation of each xs:enumeration with runs of white
space folded into one blank; an apostrophe (none occurs today) would become
U+2019 because the table format has no escape. The output is deterministic.
"""
import argparse
import os
import re
import shutil
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT = os.path.join(ROOT, 'data', 'classifiers')
XSD = os.path.join(OUT, 'xsd')
XS = '{http://www.w3.org/2001/XMLSchema}'

ALL_DOCS_02 = 'thishome153_RRStudio/V02_STD_TP/dAllDocuments.xsd'
ALL_DOCS_0305 = 'thishome153_RRStudio/SchemaCommon/dAllDocuments_v02.xsd'
ALL_DOCS_05 = 'thishome153_RRStudio/V06_TP/dAllDocuments_v05.xsd'
UTILIZATIONS = 'annovikowa_ReaderXml/KPT_v10/SchemaCommon/dUtilizations_v01.xsd'
ALLOWED_USE = 'annovikowa_ReaderXml/KPT_v10/SchemaCommon/dAllowedUse_v02.xsd'
CATEGORIES = 'annovikowa_ReaderXml/KPT_v10/SchemaCommon/dCategories_v01.xsd'
GOVERNANCE = 'thishome153_RRStudio/SchemaCommon/dGovernanceCode_v01.xsd'
OPF = 'thishome153_RRStudio/V04_STD_Region_Cadastr_KV/dOPF.xsd'
CURRENT_CHANGES = 'thishome153_RRStudio/V04_STD_Region_Cadastr_KV/dCurrentChanges.xsd'
REALTY = 'thishome153_RRStudio/V04_STD_Region_Cadastr_KV/dRealty.xsd'
ASS_BUILDING = 'koutinho_KadOzenka/GknImport/dAssBuilding_v02.xsd'
REGIONS_02 = 'thishome153_RRStudio/V04_STD_Region_Cadastr_KV/dRegionsRF.xsd'
REGIONS_0305 = 'annovikowa_ReaderXml/KPT_v10/SchemaCommon/dRegionsRF_v01.xsd'
CULTURAL = 'thishome153_RRStudio/SchemaCommon/dCultural_v01.xsd'
ASS_FLAT = 'rrdocru_rrd-xsd-dict/dict/dAssFlat_v01.xsd'
ASS_FLAT_TYPE = 'thishome153_RRStudio/SchemaCommon/dAssFlatType_v01.xsd'

FILES = [ALL_DOCS_02, ALL_DOCS_0305, ALL_DOCS_05, UTILIZATIONS, ALLOWED_USE, CATEGORIES, GOVERNANCE,
         OPF, CURRENT_CHANGES, REALTY, ASS_BUILDING, REGIONS_02, REGIONS_0305, CULTURAL, ASS_FLAT,
         ASS_FLAT_TYPE]

# The five kinds of object that versions 03 and 05 offer (land parcel, building,
# premises, construction, construction in progress).
OBJECT_KINDS = ['002001001000', '002001002000', '002001003000', '002001004000', '002001005000']

# The program's own lists: (name, [(code, text), ...]).
OWN = {
    'sSex': [('M', 'Мужской'), ('F', 'Женский')],
    'sFamilyStatus': [('0', 'Не в браке'), ('1', 'В браке')],
    'sIsUnderAge': [('0', 'Совершеннолетний'), ('1', 'Несовершеннолетний')],
    'dVibrat': [('1', 'Выбрать файл…')],
    'dFXMLVibrat': [('1', 'Выбрать файл…'), ('2', 'Выбрать папку…')],
    'dVersion': [('02', 'Версия 02'), ('03', 'Версия 03'), ('05', 'Версия 05')],
    'dApplied_file': [('01', 'Образ документа'),
                      ('02', 'Электронный документ (должен быть представлен одним файлом)')],
    'dCulture': [
        ('1', 'Включение объекта недвижимости в ЕГРОКН'),
        ('2', 'Отнесение объекта недвижимости к выявленным объектам культурного наследия, '
              'подлежащим государственной охране до принятия решения о включении его в ЕГРОКН'),
        ('3', 'Исключение объекта культурного наследия из ЕГРОКН'),
        ('4', 'Отказ включить объект культурного наследия в ЕГРОКН')],
    'dUseHiredHouse': [('Коммерческое использование', 'Коммерческое использование'),
                       ('Социальное использование', 'Социальное использование')],
    'dMunicipalHouse': [
        ('ActBuilding', 'Акт о предоставлении участка для строительства наемного дома'),
        ('ActDevelopment', 'Акт о предоставлении участка для освоения территории в целях '
                           'строительства и эксплуатации наемного дома'),
        ('ContractBuilding', 'Договор о предоставлении участка для строительства наемного дома'),
        ('ContractDevelopment', 'Договор о предоставлении участка для освоения территории в целях '
                                'строительства и эксплуатации наемного дома'),
        ('OwnerDecision', 'Решение собственника земельного участка, находящегося в частной '
                          'собственности, о строительстве наемного дома'),
        ('ContractSupport', 'Договор о предоставлении поддержки для создания и эксплуатации наемного '
                            'дома социального использования')],
}

# A dictionary without data: (name, reason) written into SOURCES.md.
EMPTY = {
    'dAction': 'no published edition of the classifier of application purposes was available',
    'dRegions': 'no published edition of the territorial bodies (12-digit codes) was available',
    'dCategoryOKN': 'no published edition of the categories of cultural-heritage objects was available',
}


def enumerations(rel):
    tree = ET.parse(os.path.join(XSD, rel))
    out = []
    for e in tree.iter(XS + 'enumeration'):
        doc = e.find(f'{XS}annotation/{XS}documentation')
        text = ''.join(doc.itertext()) if doc is not None else ''
        text = re.sub(r'\s+', ' ', text).strip().replace("'", '\u2019')
        out.append((e.get('value') or '', text))
    return out


def build_sets():
    """Returns the two sets as lists of (name, entries, source note)."""
    docs0305 = enumerations(ALL_DOCS_0305)
    realty = dict(enumerations(REALTY))
    set02 = [
        ('dAction', [], None),
        ('dAllDocuments', enumerations(ALL_DOCS_02), ALL_DOCS_02),
        ('dAss_b', enumerations(ASS_BUILDING), ASS_BUILDING),
        ('dCategories', enumerations(CATEGORIES), CATEGORIES),
        ('dCurrentChanges', enumerations(CURRENT_CHANGES), CURRENT_CHANGES),
        ('dGovernance_Code', enumerations(GOVERNANCE), GOVERNANCE),
        ('dOPF', enumerations(OPF), OPF),
        ('dRealty', enumerations(REALTY), REALTY),
        ('dUtilizations', enumerations(UTILIZATIONS), UTILIZATIONS),
        ('sSex', OWN['sSex'], 'own'),
        ('sFamilyStatus', OWN['sFamilyStatus'], 'own'),
        ('sIsUnderAge', OWN['sIsUnderAge'], 'own'),
        ('dRegionsRF', enumerations(REGIONS_02), REGIONS_02),
        ('dVibrat', OWN['dVibrat'], 'own'),
        ('dRegions', [], None),
        ('dFXMLVibrat', OWN['dFXMLVibrat'], 'own'),
        ('dVersion', OWN['dVersion'], 'own'),
    ]
    set0305 = [
        ('dVibrat', OWN['dVibrat'], 'own'),
        ('dRegions', [], None),
        ('dFXMLVibrat', OWN['dFXMLVibrat'], 'own'),
        ('dGovernance_Code', enumerations(GOVERNANCE), GOVERNANCE),
        ('dAllDocumentsFL', [e for e in docs0305 if e[0].startswith('008001')],
         ALL_DOCS_0305 + ' (codes beginning "008001")'),
        ('dAllDocuments', docs0305, ALL_DOCS_0305),
        ('dApplied_file', OWN['dApplied_file'], 'own'),
        ('dRealty', [(c, realty[c]) for c in OBJECT_KINDS], REALTY + ' (the five object kinds)'),
        ('dUtilizations', enumerations(UTILIZATIONS), UTILIZATIONS),
        ('dCulture', OWN['dCulture'], 'own'),
        ('dCultural', enumerations(CULTURAL), CULTURAL),
        ('dAssFlat', enumerations(ASS_FLAT), ASS_FLAT),
        ('dAssFlatType', enumerations(ASS_FLAT_TYPE), ASS_FLAT_TYPE),
        ('dVersion', OWN['dVersion'], 'own'),
        ('dRegionsRF', enumerations(REGIONS_0305), REGIONS_0305),
        ('dAllDocuments05', enumerations(ALL_DOCS_05), ALL_DOCS_05),
        ('dAllowedUse', enumerations(ALLOWED_USE), ALLOWED_USE),
        ('dCategoryOKN', [], None),
        ('dCategories', enumerations(CATEGORIES), CATEGORIES),
        ('dUseHiredHouse', OWN['dUseHiredHouse'], 'own'),
        ('dMunicipalHouse', OWN['dMunicipalHouse'], 'own'),
    ]
    return set02, set0305


def write_set(name, dictionaries):
    with open(os.path.join(OUT, name), 'w', encoding='utf-8', newline='\n') as f:
        for dname, entries, _ in dictionaries:
            codes = [c for c, _ in entries]
            if len(codes) != len(set(codes)):
                sys.exit(f'{name}: {dname} has a repeated code')
            for code, text in entries:
                for v in (code, text):
                    if "'" in v or '\n' in v or '\r' in v:
                        sys.exit(f'{name}: {dname}: bad value {v!r}')
                f.write(f"{dname}'{code}'{text}''\n")


# Written into SOURCES.md: how the edition used differs from the counts the
# program's tables were first made for.
NOTES = {
    ('02', 'dAllDocuments'): 'expected 278; the STD edition used has 298 codes (008…, 555…, 558…)',
    ('0305', 'dAllDocuments'): 'expected 418; the v02 edition has 422 codes',
    ('0305', 'dAllDocuments05'): 'expected 416; the v05 edition has 546 codes',
    ('0305', 'dAllDocumentsFL'): 'no classifier of its own was available; taken from dAllDocuments of '
                                 'this set',
    ('02', 'dAss_b'): 'the 4-entry edition is dAssBuilding v02, whose codes are 204… (not 005…)',
    ('0305', 'dRealty'): 'codes 002001001000 to 002001005000 of the 16-entry file',
    ('0305', 'dRegionsRF'): 'the texts were first made as the short forms of the address classifier '
                            '("Адыгея Респ"); this edition writes full names, and the address '
                            'classifier\'s region table was not available to derive them',
}


def source_lines(shared_sources):
    """Maps a copied file to its line of the shared SOURCES.md table."""
    out = {}
    if not shared_sources or not os.path.exists(shared_sources):
        return out
    with open(shared_sources, encoding='utf-8') as f:
        for line in f:
            for rel in FILES:
                if line.startswith(f'| `{rel}`'):
                    out[rel] = line.rstrip('\n')
    return out


def write_sources(set02, set0305, lines):
    path = os.path.join(OUT, 'SOURCES.md')
    kept = {}
    if os.path.exists(path):  # keep the source lines once taken over
        with open(path, encoding='utf-8') as f:
            for line in f:
                for rel in FILES:
                    if line.startswith(f'| `{rel}`'):
                        kept[rel] = line.rstrip('\n')
    kept.update(lines)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write('# Classifier sources\n\n'
                'Generated by tools/dictionaries/generate.py. The classifier files in `xsd/` are '
                'byte-for-byte copies of\npublished registry dictionaries (official documents of the '
                'state registry) taken from public\nrepositories; their provenance lines are below. '
                'The exact editions that the program\'s tables were\nfirst made for were not '
                'available, so entry counts differ where noted. Entry texts are the\n'
                '`xs:documentation` of each `xs:enumeration` with white space folded; codes are kept '
                'as written.\n\n')
        for label, key, dset in (('Set 02 (schema version 02)', '02', set02),
                                 ('Set 03/05 (schema versions 03 and 05)', '0305', set0305)):
            f.write(f'## {label}\n\n| # | dictionary | entries | source | note |\n'
                    '|---|---|---:|---|---|\n')
            for n, (dname, entries, src) in enumerate(dset, 1):
                if src is None:
                    srcs, note = 'none: empty', EMPTY[dname] + '; its combo stays typeable'
                elif src == 'own':
                    srcs, note = "the program's own list", ''
                else:
                    srcs, note = f'`xsd/{src}`' if '(' not in src else \
                        f'`xsd/{src.split(" (")[0]}` ({src.split(" (", 1)[1]}', NOTES.get((key, dname), '')
                f.write(f'| {n} | `{dname}` | {len(entries)} | {srcs} | {note} |\n')
            total = sum(len(e) for _, e, _ in dset)
            f.write(f'\nTotal: {len(dset)} dictionaries ({sum(1 for _, e, _ in dset if e)} with '
                    f'entries), {total} entries.\n\n')
        f.write('## Provenance of the copied files\n\n'
                '| dest (under xsd/) | source path | size | sha1 |\n|---|---|---:|---|\n')
        for rel in FILES:
            line = kept.get(rel)
            f.write((line if line else f'| `{rel}` | (unknown) | | |') + '\n')
        f.write('\nRepositories (commit): annovikowa/ReaderXml @ 93b17d9d000c54df8b6d0be62444a53af47aa327; '
                'rrdocru/rrd-xsd-dict @ ec5ccda22e3c8f881d3c3c9307ada4cec771cc93; koutinho/KadOzenka @ '
                '222911b9fd27ba1de692bd76a6de86d6ac8ed82b; thishome153/RRStudio @ '
                'b057623284b074fc7322e26665c4a0f7c7e70cf0.\n')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--copy-from', help='folder of the published classifier files to copy from')
    args = ap.parse_args()
    lines = {}
    if args.copy_from:
        for rel in FILES:
            dst = os.path.join(XSD, rel)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copyfile(os.path.join(args.copy_from, rel), dst)
        lines = source_lines(os.path.join(args.copy_from, 'SOURCES.md'))
    set02, set0305 = build_sets()
    write_set('dictionaries_02.txt', set02)
    write_set('dictionaries_0305.txt', set0305)
    write_sources(set02, set0305, lines)


if __name__ == '__main__':
    main()
