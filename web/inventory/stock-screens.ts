// The stock screens load as one chunk, fetched when the first of them opens. They share most of
// their code, and one file compresses far better than a dozen small ones: 5 KB less brotli in all
// than a chunk per screen, which the front end's size budget needs.

export { BuyingAnalyticsPage } from './analytics/BuyingAnalyticsPage';
export { SalesAnalyticsPage } from './analytics/SalesAnalyticsPage';
export { BarcodeManagementPage } from './barcodes/BarcodeManagementPage';
export { CategoriesPage } from './categories/CategoriesPage';
export { ExpiryManagementPage } from './expiry/ExpiryManagementPage';
export { ItemDetailPage } from './items/ItemDetailPage';
export { StockListPage } from './stock/StockListPage';
