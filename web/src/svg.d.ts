// The bundler inlines each picture as a data: URL.
declare module "*.svg" {
  const url: string;
  export default url;
}
