// The typefaces. Rounded serves every language: it takes the characters that it lacks from the Chinese one.
{
  Rounded: { type: 'Font', typeface: 'Rounded', fallback: '@fonts/Chinese' },
  Chinese: { type: 'Font', typeface: 'Chinese' },

  ByLanguage: { type: 'LangToFont_SObj', _fallback: '@fonts/Rounded' },
}
