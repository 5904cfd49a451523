import js from '@eslint/js';
import importX, { createNodeResolver } from 'eslint-plugin-import-x';
import reactHooks from 'eslint-plugin-react-hooks';
import globals from 'globals';
import tseslint from 'typescript-eslint';

export default tseslint.config(
  {
    ignores: [
      'dist/**',
      'dist-bench/**',
      'build/**',
      'build-*/**',
      'node_modules/**',
      'e2e/artifacts/**',
      'test-results/**',
    ],
  },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ['**/*.{ts,tsx}'],
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
    plugins: { 'react-hooks': reactHooks, 'import-x': importX },
    settings: {
      'import-x/resolver-next': [createNodeResolver({ extensions: ['.ts', '.tsx', '.js'] })],
      // Imported TypeScript files must be parsed too, or cycles through them go unseen.
      'import-x/parsers': { '@typescript-eslint/parser': ['.ts', '.tsx'] },
    },
    rules: {
      ...reactHooks.configs.recommended.rules,
      // A package never imports one of our files, so no cycle runs through one: not following
      // the packages' own imports finds every cycle and spares most of the rule's time.
      'import-x/no-cycle': ['error', { ignoreExternal: true }],
      'import-x/order': ['warn', { 'newlines-between': 'always', alphabetize: { order: 'asc' } }],
      '@typescript-eslint/no-unused-vars': [
        'error',
        { argsIgnorePattern: '^_', varsIgnorePattern: '^_' },
      ],
    },
  },
  {
    // Scripts that a benchmark puts into the page as they stand.
    files: ['bench/**/*.js'],
    languageOptions: { globals: globals.browser },
  },
  {
    // The host's own side of the bridge, which the host puts into every frame as a classic script.
    files: ['src/**/*.js'],
    languageOptions: { sourceType: 'script', globals: globals.browser },
  },
  {
    // Shared layers never reach into a feature folder.
    files: ['web/core/**', 'web/shell/**'],
    rules: {
      'no-restricted-imports': [
        'error',
        {
          patterns: [
            '**/sales/**',
            '**/inventory/**',
            '**/finance/**',
            '**/admin/**',
            '**/fashion/**',
          ],
        },
      ],
    },
  },
);
