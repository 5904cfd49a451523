import js from '@eslint/js';
import importX, { createNodeResolver } from 'eslint-plugin-import-x';
import reactHooks from 'eslint-plugin-react-hooks';
import globals from 'globals';
import tseslint from 'typescript-eslint';

/** The top-level folders of web/ that each hold one part of the product. */
const features = ['admin', 'finance', 'sales', 'inventory', 'fashion'];
const basePath = import.meta.dirname;
const floorZones = [
  ...features.map((feature) => ({
    target: `web/${feature}`,
    from: features.filter((other) => other !== feature).map((other) => `web/${other}`),
    message:
      'Features never import each other: move what both use to web/core (rules, records) or web/shell (widgets, hooks).',
  })),
  {
    target: 'web/shell',
    from: features.map((feature) => `web/${feature}`),
    message: 'web/shell never imports a feature.',
  },
  {
    target: 'web/core',
    from: ['web/shell', ...features.map((feature) => `web/${feature}`)],
    message: 'web/core imports neither web/shell nor a feature.',
  },
];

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
      // the packages' own imports still finds every cycle, without reading every package.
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
    // The floors: features build on web/shell and web/core, never on each other; web/shell never
    // reaches up into a feature, web/core into neither. What two features share moves one floor
    // down. web/test, for tests only, may use anything.
    files: ['web/**/*.{ts,tsx}'],
    rules: { 'import-x/no-restricted-paths': ['error', { basePath, zones: floorZones }] },
  },
  {
    // The mock service, builders and fakes are for tests only: none of them ships. (One entry of
    // the rule per file, so these files carry the floors too.)
    files: ['web/**/*.{ts,tsx}'],
    ignores: ['web/**/*.test.{ts,tsx}', 'web/test/**'],
    rules: {
      'import-x/no-restricted-paths': [
        'error',
        {
          basePath,
          zones: [
            ...floorZones,
            { target: 'web', from: 'web/test', message: 'web/test is for tests only.' },
          ],
        },
      ],
    },
  },
);
