#!/usr/bin/env python3
"""Expands the compact field-table sources into the six table texts.

Writes data/definition/{fields,columns}_{02,03,05}.txt: one table row per line,
every value followed by an apostrophe. The program joins the lines and splits
the text at the apostrophes, so the line breaks only make the rows readable and
diffable. Run from anywhere:  python3 tools/definition_tables/expand.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import rows as src  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT = os.path.join(ROOT, 'data', 'definition')

P14 = ('/Package/Federal/Cadastral_Regions/Cadastral_Region/Cadastral_Districts/'
       'Cadastral_District/Cadastral_Blocks/Cadastral_Block/Parcels/Parcel')
P15 = '/Package/Cadastral_Blocks/Cadastral_Block/Parcels/Parcel'


def field(section, key, kind, caption='', hint='', paths=(), lines='1', highlight='', mode='',
          required='', maxlen='', dictionary='', imports=('',) * 6):
    return [section, key, caption, hint, kind, lines, highlight, mode, ' '.join(paths), required,
            maxlen, dictionary, ''] + list(imports)


def from_source(section, base, r):
    """A field row from a compact source row; base is prefixed to every path."""
    _, key, kind, caption, hint, paths, other = r
    return field(section, key, kind, caption, hint, [base + p for p in paths],
                 lines=other.get('lines', '1'), highlight=other.get('highlight', ''),
                 mode=other.get('mode', ''), required=other.get('required', ''),
                 maxlen=other.get('max', ''),
                 dictionary=other.get('dictionary', other.get('twin', '')))


def set_imports(table, imports):
    for row in table:
        if row[1] in imports:
            cols = imports[row[1]]
            row[13:19] = list(cols) + [''] * (6 - len(cols))


def with_hint(row, hint):
    row = list(row)
    row[3] = hint
    return row


def with_section(row, section):
    row = list(row)
    row[0] = section
    return row


# --- versions 05 and 03 -----------------------------------------------------

SECTIONS_0305 = [
    ('Титульный', 'KAISToGKN/', 'Титульный'),
    ('Настройки', '', 'Настройки'),
    ('Юрлицо', 'KAISToGKN/Declarant/Sen5:Organization/', 'Юрлицо'),
    ('ОрганВласти', 'KAISToGKN/Declarant/Sen5:Governance/', 'ОрганВласти'),
    ('Представитель', 'KAISToGKN/Declarant/Sen5:Agent/', 'Представитель'),
    ('Документы', 'KAISToGKN/Document/', 'Документы'),
    ('Участки', 'KAISToGKN/Objects/Object/', 'Участки'),
]

PREFIXES_03 = [('DocI5:', 'DocI3:'), ('Sen5:', 'Sen2:'), ('Org4:', 'Org3:'), ('Gov5:', 'Gov3:'),
               ('Person5:', 'Person1:')]

LOCATION_IMPORTS = ('/Location', P14 + '/Location/Address', P15 + '/Location/Address', '/Location',
                    '/Address', 'Location/Address')
IMPORTS_0305 = {
    'ЗУНомер': ('/Name', P14 + '/@CadastralNumber', P15 + '/@CadastralNumber', '',
                '/@CadastralNumber', '@CadastralNumber'),
    'НВидОбъекта': ('/TypeOTI', '', '', '/TypeOTI', '/TypeOTI', ''),
    'ЗУВидИспользования': ('', P14 + '/Utilization/@Kind', P15 + '/Utilization/@Kind', '', '',
                           'Utilization'),
    'ЗУАдресНовоеXML': LOCATION_IMPORTS,
    'ЗУАдресЕГРОКНXML': LOCATION_IMPORTS,
    'ЗУКультурВид': ('', '', '', '', '/CulturalHeritage', ''),
    'ЗУНаимЕГРОКН': ('/Name', '', '', '', '/Name', ''),
    'НВидНазначения': ('/Assignation_Code', '', '', '/Assignation_Code',
                       '/Assignation/AssignationCode', ''),
    'ННазначение': ('', '', '', '', '/Assignation/AssignationType', ''),
}
IMPORTS_05_ONLY = {'ЗУКодКатегорииЗемель': ('', '', '', '', '', 'CategoryCode')}
IMPORTS_03_ONLY = {'ЗУИспользование': ('', P15 + '/Utilization/@ByDoc',
                                       '/Package/Parcels/Parcel/Utilization/@ByDoc', '', '',
                                       'Utilization/@ByDoc')}


def version05():
    table = []
    for section, base, name in SECTIONS_0305:
        for r in getattr(src, 'v05_' + name):
            table.append(from_source(section, base, r))
    set_imports(table, {**IMPORTS_0305, **IMPORTS_05_ONLY})
    return table


def version03(v05):
    table = []
    for section, base, name in SECTIONS_0305:
        if hasattr(src, 'v03_' + name):
            rows = [from_source(section, base, r) for r in getattr(src, 'v03_' + name)]
        else:
            rows = [list(r) for r in v05 if r[0] == section]
            for row in rows:
                for old, new in PREFIXES_03:
                    row[8] = row[8].replace(old, new)
                if row[1] == 'ДокументКод':
                    row[11] = 'dAllDocuments'
                row[13:19] = [''] * 6
        table.extend(rows)
    set_imports(table, {**IMPORTS_0305, **IMPORTS_03_ONLY})
    return table


COLUMNS_0305 = [
    ['Настройки', 'XMLДопФайлы', 'XMLФайлик', 'Путь к файлу или папке с файлами', '85', '10', '', '',
     'dFXMLVibrat', '', ''],
    ['Участки', 'ЗУУчНомераЕГРОКН', 'ЗУУчНомерЕГРОКН',
     'Учетный номер территории объекта культурного наследия или его зоны охраны', '85', '', '', '40',
     '', 'KAISToGKN/Objects/Object/CulturalHeritage/AccountNumbers/AccountNumber', ''],
]

# --- version 02 -------------------------------------------------------------

BASE_02 = 'KAISToGKN/Request_KAIS/'
DECLARANT = BASE_02 + 'Declarants/Declarant/'
AGENT_SUFFIX = ', если заявителя представляет третье лицо'

# Natural-person family: (role, kind, caption, hint, path, other). The
# identity-document family is inserted after МестоРождения.
PERSON_HEAD = [
    ('РазделительФЛ', 'Разделитель', 'Фамилия, имя, отчество физического лица', '', '', {}),
    ('Фамилия', 'Комбо', '! Фамилия', '(обязательно заполняется)', 'FIO/Surname',
     {'max': '45', 'required': '1'}),
    ('Имя', 'Комбо', '! Имя', '(обязательно заполняется)', 'FIO/First', {'max': '255', 'required': '1'}),
    ('Отчество', 'Комбо', 'Отчество', '', 'FIO/Patronymic', {'max': '45'}),
    ('ДатаРождения', 'Текст', 'Дата рождения', '', 'DateBirth', {'max': '10'}),
    ('МестоРождения', 'Текст', 'Место рождения', '', 'Place_Birth', {'max': '255'}),
]
PERSON_TAIL = [
    ('АдресФЛXML', 'Исправить', '', '', 'Location', {}),
    ('АдресФЛ', 'Текст', 'Зарегистрированный адрес заявителя', '', '', {'lines': '3', 'mode': '1'}),
    ('Почта', 'Текст', 'Адрес электронной почты', '', 'E-mail', {'max': '50'}),
    ('Телефон', 'Текст', 'Телефон', '', 'Phone', {'max': '20'}),
    ('Семья', 'Комбо', 'Семейное положение', '(выбирается из списка)', 'FamilyStatus',
     {'dictionary': 'sFamilyStatus'}),
    ('Гражданство', 'Комбо', 'Гражданство', '', 'Citizenship', {'max': '255'}),
    ('Совершенолетний', 'Комбо', 'Совершеннолетний', '(выбирается из списка)', 'IsUnderAge',
     {'dictionary': 'sIsUnderAge'}),
    ('Контакт', 'Текст', 'Контактная информация', '', 'Contact_Info', {'lines': '3', 'max': '512'}),
    ('Пол', 'Комбо', 'Пол', '(выбирается из списка)', 'Sex', {'dictionary': 'sSex'}),
    ('СНИЛС', 'Комбо', 'Страховой номер индивидуального лицевого счета', '(СНИЛС)', 'SNILS',
     {'max': '20'}),
]
AGENT_CAPTIONS = {'РазделительФЛ': 'Фамилия, имя, отчество доверенного лица',
                  'АдресФЛ': 'Зарегистрированный адрес'}
DOCUMENT_FAMILY = [
    ('ДокументР', 'Разделитель', '! Документ, удостоверяющий личность', '(обязательно заполняется)',
     '', {}),
    ('ДокументКод', 'Комбо', '! Вид документа', '(выбирается из списка, обязательно заполняется)',
     'Code_Document', {'dictionary': 'dAllDocuments', 'required': '1'}),
    ('ДокументИмя', 'Комбо', 'Наименование документа', '', 'Name', {'max': '255'}),
    ('ДокументСерия', 'Комбо', 'Серия документа', '', 'Series', {'max': '45'}),
    ('ДокументНомер', 'Комбо', '! Номер документа', '(обязательно заполняется)', 'Number',
     {'max': '45', 'required': '1'}),
    ('ДокументДатаВыдачи', 'Текст', 'Дата выдачи документа', '', 'Date', {'max': '10'}),
    ('ДокументАвтор', 'Комбо', 'Организация, выдавшая документ', '(или автор документа)', 'IssueOrgan',
     {'max': '255'}),
    ('ДокументНомерРег', 'Комбо', 'Номер регистрации документа', '(Реестровый номер документа)',
     'NumberReg', {'max': '45'}),
    ('ДокументДатаРег', 'Текст', 'Дата регистрации документа', '(дата внесения в реестр)', 'DateReg',
     {'max': '10'}),
    ('ДокументДатаНачала', 'Текст', 'Дата начала действия документа', '', 'Duration/Started',
     {'max': '10'}),
    ('ДокументДатаКонца', 'Текст', 'Дата прекращения действия документа', '', 'Duration/Stopped',
     {'max': '10'}),
    ('ДокументНотариус', 'Текст', 'Кто зарегистрировал документ', '(ФИО нотариуса)', 'Register',
     {'max': '255'}),
    ('ДокументИзоР', 'Разделитель', 'Изображения документа', '', '', {}),
    ('ДокументИзоТ', 'Таблица', 'Изображения документа', '', 'Images', {'lines': '3'}),
    ('ДокументОтметки', 'Текст', 'Особые отметки', '', 'Desc', {'max': '255'}),
    ('ДокументПодраздел', 'Текст', 'Код подразделения', '', 'IssueOrgan_Code', {'max': '20'}),
]
# Hints of the legal entity's own document.
ORGANIZATION_DOCUMENT_HINTS = {
    'ДокументКод': '(выбирается из списка, обязательно заполняется при наличии документа)',
    'ДокументНомер': '(обязательно заполняется при наличии документа)',
}


def family_row(section, key, role, kind, caption, hint, path, other, base, applicant,
               caption_override=None, hint_override=None):
    """One family row. Agents and the legal entity's own document carry no Required flag."""
    if caption_override is not None:
        caption = caption_override
    if hint_override is not None:
        hint = hint_override
    elif not applicant and 'обязательно заполняется' in hint:
        hint = hint[:-1] + AGENT_SUFFIX + ')'
    return field(section, key, kind, caption, hint, [base + path] if path else [],
                 lines=other.get('lines', '1'), mode=other.get('mode', ''),
                 required=other.get('required', '') if applicant else '',
                 maxlen=other.get('max', ''), dictionary=other.get('dictionary', ''))


def document_rows(section, prefix, suffix, base, applicant, with_separator=True, hints=None):
    out = []
    for role, kind, caption, hint, path, other in DOCUMENT_FAMILY:
        if role == 'ДокументР' and not with_separator:
            continue
        out.append(family_row(section, prefix + role + suffix, role, kind, caption, hint, path, other,
                              base, applicant, hint_override=(hints or {}).get(role)))
    return out


def agent_key(prefix, role):
    if role == 'АдресФЛXML':
        return prefix + 'АдресФЛДовXML'
    if role == 'РазделительФЛ' and prefix == 'ЮЛ':
        return 'ЮЛРазделительЮЛДов'
    return prefix + role + 'Дов'


def person_rows(section, prefix, applicant, base):
    """Person family with the identity-document family inside it."""
    out = []
    for part in (PERSON_HEAD, None, PERSON_TAIL):
        if part is None:
            out += document_rows(section, prefix, '' if applicant else 'Дов', base + 'Document/',
                                 applicant)
            continue
        for role, kind, caption, hint, path, other in part:
            key = prefix + role if applicant else agent_key(prefix, role)
            out.append(family_row(section, key, role, kind, caption, hint, path, other, base,
                                  applicant,
                                  caption_override=None if applicant else AGENT_CAPTIONS.get(role)))
    return out


def own_role_rows(section, prefix, base, roles):
    """Почта, Телефон or Контакт of the legal entity or public body itself."""
    out = []
    for role, kind, caption, hint, path, other in PERSON_TAIL:
        if role in roles:
            out.append(family_row(section, prefix + role, role, kind, caption, hint, path, other,
                                  base, True))
    return out


def version02(v05):
    other = {}
    bases = [(0, 16, BASE_02), (42, 219, DECLARANT), (220, 231, BASE_02 + 'Object/Parcels/Parcel/'),
             (232, 248, BASE_02 + 'Object/Realty/Realty_Object/'),
             (249, 268, BASE_02 + 'Applied_Documents/Applied_Document/')]
    sections = [(0, 16, 'Титульный'), (17, 41, 'Настройки'), (42, 109, 'Физлицо'), (110, 174, 'Юрлицо'),
                (175, 219, 'ОрганВласти'), (220, 231, 'Участки'), (232, 248, 'Недвижимость'),
                (249, 268, 'Документы')]

    def section_of(n):
        return next(s for a, b, s in sections if a <= n <= b)

    for r in src.v02_other:
        base = next(b for lo, hi, b in bases if lo <= r[0] <= hi)
        other[r[0]] = from_source(section_of(r[0]), base, r)

    def others(a, b):
        return [other[n] for n in range(a, b + 1)]

    v05_by_row = {n: row for n, row in enumerate(v05)}
    title = [with_section(v05_by_row[0], 'Титульный')]
    title += [with_section(v05_by_row[n], 'Титульный') for n in range(12, 20)]
    title += others(9, 12)
    for n in range(8, 12):
        row = with_section(v05_by_row[n], 'Титульный')
        if row[1] == 'ТитулДопИнформация':
            row = with_hint(row, '(поле добавлено по пожеланиям кадастровых инженеров, если оно '
                                 'заполнено, то печатается в нижней части титульного листа)')
        title.append(row)

    settings = []
    for n in range(21, 46):
        row = list(v05_by_row[n])
        if row[1] == 'МПXMLПрефикс':
            row = with_hint(row, '(если не заполнено, то используется префикс "KAIS")')
        settings.append(row)

    person = person_rows('Физлицо', 'ИД', True, DECLARANT + 'Person/')
    person += others(74, 74)
    person += person_rows('Физлицо', 'ИД', False, DECLARANT + 'Agent/')
    person += others(107, 109)

    org = others(110, 113)
    org += document_rows('Юрлицо', 'ЮЛ', '', DECLARANT + 'Organization/Document/', False,
                         with_separator=False, hints=ORGANIZATION_DOCUMENT_HINTS)
    org += others(129, 130)
    org += own_role_rows('Юрлицо', 'ЮЛ', DECLARANT + 'Organization/', {'Почта'})
    org += others(132, 133)
    org += own_role_rows('Юрлицо', 'ЮЛ', DECLARANT + 'Organization/', {'Телефон'})
    org += others(135, 135)
    org += own_role_rows('Юрлицо', 'ЮЛ', DECLARANT + 'Organization/', {'Контакт'})
    org += others(137, 139)
    org += person_rows('Юрлицо', 'ЮЛ', False, DECLARANT + 'Agent/')
    org += others(172, 174)

    gov = others(175, 178)
    gov += own_role_rows('ОрганВласти', 'Г', DECLARANT + 'Governance/', {'Почта', 'Телефон'})
    gov += others(181, 182)
    gov += own_role_rows('ОрганВласти', 'Г', DECLARANT + 'Governance/', {'Контакт'})
    gov += others(184, 184)
    gov += person_rows('ОрганВласти', 'Г', False, DECLARANT + 'Agent/')
    gov += others(217, 219)

    docs = document_rows('Документы', '', '', BASE_02 + 'Applied_Documents/Applied_Document/', True,
                         with_separator=False)
    docs += others(264, 268)

    table = (title + settings + person + org + gov + others(220, 231) + others(232, 248) + docs)

    location = ('', P14 + '/Location/Address', P15 + '/Location/Address')
    realty_location = ('/Location', '', '', '/Location')
    set_imports(table, {
        'ЗУНомер': ('', P14 + '/@CadastralNumber', P15 + '/@CadastralNumber'),
        'ЗУКатегория': ('', P14 + '/Category/@Category', P15 + '/Category'),
        'ЗУАдресСтароеXML': location,
        'ЗУАдресНовоеXML': location,
        'ЗУВидИспользования': ('', P14 + '/Utilization/@Kind', P15 + '/Utilization/@Kind'),
        'ЗУИспользование': ('', P15 + '/Utilization/@ByDoc',
                            '/Package/Parcels/Parcel/Utilization/@ByDoc'),
        'НКадНомер': ('/Register/Number_Register/CadastralNumber', '', '', '/@CadastralNumber'),
        'ННаименование': ('/Name',),
        'НВидОбъекта': ('/TypeOTI', '', '', '/TypeOTI'),
        'НАдресСтароеXML': realty_location,
        'НАдресНовоеXML': realty_location,
        'НВидНазначения': ('/Assignation_Code', '', '', '/Assignation_Code'),
    })
    # Settings rows of version 05 carry no paths or import values, so none leak in.
    return table


def columns02():
    changes = BASE_02 + 'Title/Current_Changes/Cur_Change/'
    out = [
        ['Титульный', 'XMLДопФайлы', 'XMLФайлик', 'Путь к файлу или папке с файлами', '85', '10', '',
         '', 'dFXMLVibrat', '', ''],
        ['Титульный', 'ТЛИзмененияТ', 'ТЛИВид', '! Вид изменения', '35', '10', '', '',
         'dCurrentChanges', changes + 'Cur_Change', '1'],
        ['Титульный', 'ТЛИзмененияТ', 'ТЛИОписание', 'Описание изменения', '20', '', '', '2000', '',
         changes + 'Cur_Change_Text', ''],
        ['Титульный', 'ТЛИзмененияТ', 'ТЛИЗаписьГКН', 'Запись ГКН', '15', '', '', '2000', '',
         changes + 'Text_Old', ''],
        ['Титульный', 'ТЛИзмененияТ', 'ТЛИЗаписьНовая', 'Запись в документе', '15', '', '', '2000', '',
         changes + 'Text_New', ''],
    ]
    # The five image grids: (section, table key, column key stem, suffix, owner path).
    grids = [
        ('Физлицо', 'ИДДокументИзоТ', 'ИДДИ', '', 'Declarants/Declarant/Person/Document/'),
        ('Физлицо', 'ИДДокументИзоТДов', 'ИДДИ', 'Дов', 'Declarants/Declarant/Agent/Document/'),
        ('Юрлицо', 'ЮЛДокументИзоТ', 'ЮЛДИ', '', 'Declarants/Declarant/Organization/Document/'),
        ('Юрлицо', 'ЮЛДокументИзоТДов', 'ЮЛДИ', 'Дов', 'Declarants/Declarant/Agent/Document/'),
        ('ОрганВласти', 'ГДокументИзоТДов', 'ГДИ', 'Дов', 'Declarants/Declarant/Agent/Document/'),
        ('Документы', 'ДокументИзоТ', 'ДокументИ', '', 'Applied_Documents/Applied_Document/'),
    ]
    for section, table, stem, suffix, owner in grids:
        images = BASE_02 + owner + 'Images/Image/'
        out.append([section, table, stem + 'Имя' + suffix, 'Имя файла', '35', '10', '', '255',
                    'dVibrat', images + '@Name', ''])
        out.append([section, table, stem + 'URL' + suffix, 'Электронный адрес', '50', '', '', '255', '',
                    images + '@URL', ''])
    return out


# --- output -----------------------------------------------------------------

def write(name, table, width, expected):
    if len(table) != expected:
        sys.exit(f'{name}: {len(table)} rows, expected {expected}')
    keys = [r[1] if width == 19 else r[2] for r in table if (r[1] if width == 19 else r[2])]
    if len(keys) != len(set(keys)):
        dup = sorted({k for k in keys if keys.count(k) > 1})
        sys.exit(f'{name}: duplicate keys {dup}')
    with open(os.path.join(OUT, name), 'w', encoding='utf-8', newline='\n') as f:
        for row in table:
            if len(row) != width:
                sys.exit(f'{name}: row of {len(row)} values: {row}')
            for v in row:
                if "'" in v or '\n' in v or '\r' in v:
                    sys.exit(f'{name}: value with an apostrophe or line break: {v!r}')
            f.write(''.join(v + "'" for v in row) + '\n')


def main():
    os.makedirs(OUT, exist_ok=True)
    v05 = version05()
    v03 = version03(v05)
    v02 = version02(v05)
    write('fields_05.txt', v05, 19, 125)
    write('columns_05.txt', COLUMNS_0305, 11, 2)
    write('fields_03.txt', v03, 19, 123)
    write('columns_03.txt', COLUMNS_0305[:1], 11, 1)
    write('fields_02.txt', v02, 19, 269)
    write('columns_02.txt', columns02(), 11, 17)


if __name__ == '__main__':
    main()
