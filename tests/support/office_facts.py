"""Prints what xlrd, openpyxl or python-docx finds in an office file; office_facts.h lists the facts."""

import sys

EDGES = ("left", "right", "top", "bottom")


def fact(key, value):
    """Keys and values are ended by zero bytes, which no text holds."""
    if value not in (None, ""):
        sys.stdout.buffer.write(f"{key}\0{value}\0".encode())


def font_text(face, size, color, **flags):
    return " ".join([face, f"{size:g}", str(color)[-6:]] + [name for name, is_set in flags.items() if is_set])


def borders_text(lines):
    return ", ".join(f"{edge} {style} {color[-6:]}" for edge, (style, color) in zip(EDGES, lines) if style)


def read_xls(path):
    import xlrd

    book = xlrd.open_workbook(path, formatting_info=True, logfile=sys.stderr)
    line_styles = (None, "thin", "medium", "dashed", "dotted")

    def color(index):
        return "%02X%02X%02X" % (book.colour_map.get(index) or (0, 0, 0))

    def read_cell(key, cell):
        fact(key, cell.value if cell.ctype in (xlrd.XL_CELL_TEXT, xlrd.XL_CELL_BLANK) else "(not text)")
        form = book.xf_list[cell.xf_index]
        font = book.font_list[form.font_index]
        fact(f"{key}.font", font_text(font.name, font.height / 20, color(font.colour_index), bold=font.weight > 400,
                                      italic=font.italic, underline=font.underline_type, strike=font.struck_out))
        fact(f"{key}.align", dict(enumerate(("general", "left", "center", "right"))).get(form.alignment.hor_align))
        fact(f"{key}.fill", color(form.background.pattern_colour_index) if form.background.fill_pattern else None)
        fact(f"{key}.borders", borders_text((line_styles[getattr(form.border, f"{edge}_line_style")],
                                             color(getattr(form.border, f"{edge}_colour_index"))) for edge in EDGES))

    fact("sheets", "|".join(book.sheet_names()))
    for sheet in book.sheets():
        fact("active", sheet.name if sheet.sheet_visible else None)
        fact(f"{sheet.name}.gridlines", bool(sheet.show_grid_lines))
        fact(f"{sheet.name}.merges", " ".join(sorted(f"{xlrd.cellname(top, left)}:{xlrd.cellname(bottom - 1, right - 1)}"
                                                     for top, bottom, left, right in sheet.merged_cells)))
        for index, column in sheet.colinfo_map.items():
            fact(f"{sheet.name}.width.{xlrd.colname(index)}", round(column.width * 7 / 256))
        for index, row in sheet.rowinfo_map.items():
            fact(f"{sheet.name}.height.{index + 1}", f"{row.height / 20:g}")
        for row in range(sheet.nrows):
            for column, cell in enumerate(sheet.row(row)):
                if cell.ctype != xlrd.XL_CELL_EMPTY:
                    read_cell(f"{sheet.name}!{xlrd.cellname(row, column)}", cell)


def read_xlsx(path):
    import openpyxl

    def read_cell(key, cell):
        fact(key, cell.value if cell.data_type == "s" or cell.value is None else "(not text)")
        font = cell.font
        fact(f"{key}.font", font_text(font.name, font.sz, font.color.rgb, bold=font.b, italic=font.i, underline=font.u,
                                      strike=font.strike))
        fact(f"{key}.align", cell.alignment.horizontal)
        fact(f"{key}.fill", cell.fill.fgColor.rgb[-6:] if cell.fill.patternType else None)
        sides = (getattr(cell.border, edge) for edge in EDGES)
        fact(f"{key}.borders", borders_text((side.style, side.color and side.color.rgb) for side in sides))
        fact(f"{key}.style", cell.style)

    book = openpyxl.load_workbook(path)
    fact("sheets", "|".join(book.sheetnames))
    fact("active", book.active.title)
    for sheet in book:
        fact(f"{sheet.title}.gridlines", bool(sheet.sheet_view.showGridLines))
        fact(f"{sheet.title}.merges", " ".join(sorted(str(merge) for merge in sheet.merged_cells.ranges)))
        for column in sheet.column_dimensions.values():
            for index in range(column.min, min(column.max, 256) + 1):
                fact(f"{sheet.title}.width.{openpyxl.utils.get_column_letter(index)}", round(column.width * 7))
        for index, row in sheet.row_dimensions.items():
            fact(f"{sheet.title}.height.{index}", f"{row.height:g}")
        for row in sheet.iter_rows():
            for cell in row:
                if cell.has_style or cell.value is not None:
                    read_cell(f"{sheet.title}!{cell.coordinate}", cell)


def read_docx(path):
    import docx
    from docx.table import _Cell

    def marked(run):
        return f"_{{{run.text}}}" if run.font.subscript else f"^{{{run.text}}}" if run.font.superscript else run.text

    def read_paragraph(key, paragraph):
        runs = [run for run in paragraph.runs if run.text]
        fact(key, "".join(marked(run) for run in runs))
        fact(f"{key}.style", paragraph.style.name)
        fact(f"{key}.align", None if paragraph.alignment is None else int(paragraph.alignment))
        fact(f"{key}.color", runs[0].font.color.rgb if runs else None)
        fact(f"{key}.bold", runs[0].bold if runs else None)
        fact(f"{key}.fields", "".join(paragraph._p.xpath(".//w:instrText/text()")))

    def read_cell(key, cell):
        fact(key, cell.text)
        fact(f"{key}.span", cell._tc.grid_span)
        fact(f"{key}.merge", cell._tc.vMerge)
        fact(f"{key}.fill", "".join(cell._tc.xpath("w:tcPr/w:shd/@w:fill")))
        read_paragraph(f"{key}.p0", cell.paragraphs[0])

    def read_table(key, table):
        fact(f"{key}.rows", len(table.rows))
        fact(f"{key}.widths", " ".join(str(round(column.width.pt)) for column in table.columns))
        for row_number, row in enumerate(table.rows):
            for number, element in enumerate(row._tr.tc_lst):
                read_cell(f"{key}.r{row_number}.c{number}", _Cell(element, table))

    def read_style(style):
        font = style.font
        if font.name and font.size:
            fact(f"style.{style.name}", font_text(font.name, font.size.pt, font.color.rgb or "000000", bold=font.bold,
                                                  italic=font.italic, underline=font.underline))

    document = docx.Document(path)
    section = document.sections[0]
    fact("textWidth", round((section.page_width - section.left_margin - section.right_margin) / 12700))
    fact("header", "\n".join(paragraph.text for paragraph in section.header.paragraphs))
    fact("footer", "\n".join(paragraph.text for paragraph in section.footer.paragraphs))
    fact("body", "".join("T" if block.tag.endswith("tbl") else "P" for block in document.element.body.xpath("w:p|w:tbl")))
    fact("pictures", " ".join(f"{shape.width.pt:.0f}x{shape.height.pt:.0f}" for shape in document.inline_shapes))
    for style in document.styles:
        if style.type == docx.enum.style.WD_STYLE_TYPE.PARAGRAPH:
            read_style(style)
    for number, paragraph in enumerate(document.paragraphs):
        read_paragraph(f"p{number}", paragraph)
    for number, table in enumerate(document.tables):
        read_table(f"t{number}", table)


if __name__ == "__main__":
    {"xls": read_xls, "xlsx": read_xlsx, "docx": read_docx}[sys.argv[1].rsplit(".", 1)[-1]](sys.argv[1])
